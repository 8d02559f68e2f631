// Entry point: the desktop program without arguments, the command line with a subcommand.
int main() { return 0; }
