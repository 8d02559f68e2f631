// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/AlmanacBatch.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>
#include <thread>

#include "cli/CommandLine.h"
#include "output/JsonText.h"
#include "texts/Fields.h"

namespace quorva {

namespace {

// The columns a line may give, each the almanac's option of the same name.
constexpr std::string_view kColumns[] = {"place", "lat", "lon", "zone", "tz", "height", "from", "to", "days", "date"};
constexpr std::size_t kMostJobs = 256;

bool IsColumn(std::string_view name) {
    return std::find(std::begin(kColumns), std::end(kColumns), name) != std::end(kColumns);
}

std::string ColumnList() {
    std::string list;
    for (std::string_view name : kColumns) list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

// The fields of one CSV record (RFC 4180 quoting, on one line); nullopt when a quote is left open.
std::optional<std::vector<std::string>> CsvFields(std::string_view line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    if (quoted) return std::nullopt;
    for (std::string& field : fields) field = std::string(TrimmedField(field));
    return fields;
}

std::string OptionOf(std::string_view name, std::string_view value) {
    return "--" + std::string(name) + "=" + std::string(value);
}

void ReadJsonLine(std::string_view text, BatchLine& line) {
    const Json object = Json::parse(text, nullptr, false);
    if (object.is_discarded() || !object.is_object()) {
        line.error = "not a JSON object";
        return;
    }
    std::vector<std::string> options;
    for (const auto& [name, value] : object.items()) {
        if (!IsColumn(name)) {
            line.error = "unknown field '" + name + "' (" + ColumnList() + ")";
            return;
        }
        if (value.is_string()) {
            options.push_back(OptionOf(name, value.get<std::string>()));
        } else if (value.is_number()) {
            options.push_back(OptionOf(name, value.dump()));
        } else if (!value.is_null()) {
            line.error = "field '" + name + "' is neither a text nor a number";
            return;
        }
    }
    line.options = std::move(options);
}

}  // namespace

std::vector<BatchLine> ReadBatchLines(std::istream& in) {
    std::vector<BatchLine> lines;
    std::optional<std::vector<std::string>> header;
    std::string headerError;
    std::string text;
    for (std::size_t number = 1; std::getline(in, text); ++number) {
        const std::string_view trimmed = TrimmedField(text);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        BatchLine line;
        line.number = number;
        if (trimmed.front() == '{') {
            ReadJsonLine(trimmed, line);
            lines.push_back(std::move(line));
            continue;
        }
        const std::optional<std::vector<std::string>> fields = CsvFields(trimmed);
        if (!header) {
            // The first CSV record names the columns.
            header = fields.value_or(std::vector<std::string>{});
            for (const std::string& name : *header)
                if (!IsColumn(name)) headerError = "the header's column '" + name + "' is none of " + ColumnList();
            if (!fields) headerError = "the header has a quote left open";
            if (!headerError.empty()) {
                line.error = headerError;
                lines.push_back(std::move(line));
            }
            continue;
        }
        if (!headerError.empty()) {
            line.error = headerError;
        } else if (!fields) {
            line.error = "a quote left open";
        } else if (fields->size() != header->size()) {
            line.error = std::to_string(fields->size()) + " fields where the header has " + std::to_string(header->size());
        } else {
            std::vector<std::string> options;
            for (std::size_t c = 0; c < fields->size(); ++c)
                if (!(*fields)[c].empty()) options.push_back(OptionOf((*header)[c], (*fields)[c]));
            line.options = std::move(options);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string OneLineJson(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            line += c;
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
            line += c;
        } else if (c != ' ' && c != '\n' && c != '\r' && c != '\t') {
            line += c;
        }
    }
    return line;
}

bool IsAlmanacBatch(const std::vector<std::string_view>& args) {
    if (args.empty() || args.front() != "almanac") return false;
    bool batch = false;
    for (std::string_view arg : args) {
        if (arg == "--") break;
        // Help and the version are the command line's own answers.
        if (arg == "--help" || arg == "-h" || arg == "--version" || arg == "-V") return false;
        // --jobs alone is a batch without its file, refused as such.
        for (std::string_view name : {"--batch", "--jobs"})
            if (arg == name || (arg.size() > name.size() && arg.substr(0, name.size() + 1) == std::string(name) + "="))
                batch = true;
    }
    return batch;
}

int RunAlmanacBatch(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err,
                    Backend* backend) {
    std::optional<std::string> file;
    std::optional<std::size_t> jobs;
    std::vector<std::string> common{"almanac"};
    bool oneAtATime = false;
    const auto refuse = [&](const std::string& why) {
        err << "quorva: " << why << "\nTry 'quorva almanac --help' for more information.\n";
        return 2;
    };
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::optional<std::string_view> value;
        const auto equals = arg.find('=');
        if (arg.substr(0, 2) == "--" && equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
            arg = arg.substr(0, equals);
        }
        const auto take = [&]() -> std::optional<std::string_view> {
            if (value) return value;
            if (i + 1 < args.size()) return args[++i];
            return std::nullopt;
        };
        if (arg == "--batch") {
            const std::optional<std::string_view> name = take();
            if (!name) return refuse("--batch needs a file, or - for standard input");
            file = std::string(*name);
        } else if (arg == "--jobs") {
            const std::optional<std::string_view> count = take();
            std::size_t n = 0;
            const bool digits = count && !count->empty() && count->size() <= 3 &&
                                std::all_of(count->begin(), count->end(), [](char c) { return c >= '0' && c <= '9'; });
            if (digits) n = static_cast<std::size_t>(std::stoul(std::string(*count)));
            if (!digits || n < 1 || n > kMostJobs)
                return refuse("malformed value for --jobs (expected a number of jobs from 1 to " +
                              std::to_string(kMostJobs) + ")");
            jobs = n;
        } else if (arg == "--output") {
            return refuse("--batch writes its lines to standard output; --output does not go with it");
        } else if (arg == "--format") {
            const std::optional<std::string_view> format = take();
            if (!format || *format != "json") return refuse("--batch writes JSON lines: --format json or none");
        } else {
            // The ephemeris file is the engine's for the run: the lines then take turns.
            if (arg == "--ephemeris") oneAtATime = true;
            common.emplace_back(args[i]);
        }
    }
    if (!file) return refuse("--batch needs a file, or - for standard input");
    std::ifstream opened;
    if (*file != "-") {
        opened.open(*file);
        if (!opened) return refuse("cannot read the batch file '" + *file + "'");
    }
    const std::vector<BatchLine> lines = ReadBatchLines(*file == "-" ? std::cin : opened);
    common.emplace_back("--format=json");

    const std::size_t workers =
        oneAtATime ? 1
                   : std::min(lines.size(), jobs.value_or(std::max(1u, std::thread::hardware_concurrency())));
    struct Result {
        bool done = false;
        std::string line, notes;
        bool failed = false;
    };
    std::vector<Result> results(lines.size());
    std::mutex mutex;
    std::condition_variable ready;
    std::atomic<std::size_t> nextLine{0};
    const auto work = [&] {
        for (std::size_t k = nextLine++; k < lines.size(); k = nextLine++) {
            const BatchLine& line = lines[k];
            Result result;
            std::string error = line.error;
            if (line.options) {
                std::vector<std::string> words = common;
                words.insert(words.end(), line.options->begin(), line.options->end());
                std::vector<char*> argv{const_cast<char*>("quorva")};
                for (std::string& word : words) argv.push_back(word.data());
                std::ostringstream document, messages;
                const int status = RunCommandLine(static_cast<int>(argv.size()), argv.data(), document, messages, backend);
                if (status == 0) {
                    result.line = OneLineJson(document.str());
                    result.notes = messages.str();
                } else {
                    // The first line of the complaint, without the program's name.
                    std::string text = messages.str();
                    text = text.substr(0, text.find('\n'));
                    if (text.rfind("quorva: ", 0) == 0) text = text.substr(8);
                    text = std::string(TrimmedField(text));
                    error = text.empty() ? "status " + std::to_string(status) : text;
                }
            }
            if (!result.line.size()) {
                result.failed = true;
                result.line = Json{{"line", line.number}, {"error", error}}.dump();
            }
            result.done = true;
            {
                const std::lock_guard<std::mutex> lock(mutex);
                results[k] = std::move(result);
            }
            ready.notify_all();
        }
    };
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < workers; ++t) threads.emplace_back(work);
    bool anyFailed = false;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        Result result;
        {
            std::unique_lock<std::mutex> lock(mutex);
            ready.wait(lock, [&] { return results[k].done; });
            result = std::move(results[k]);
        }
        std::istringstream notes(result.notes);
        for (std::string note; std::getline(notes, note);) {
            if (note.rfind("quorva: ", 0) == 0) note = note.substr(8);
            err << "quorva: line " << lines[k].number << ": " << note << '\n';
        }
        out << result.line << '\n';
        anyFailed = anyFailed || result.failed;
    }
    for (std::thread& thread : threads) thread.join();
    out.flush();
    return anyFailed ? 1 : 0;
}

}  // namespace quorva
