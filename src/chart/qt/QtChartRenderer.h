#pragma once
// The command line's chart pictures and printing over Qt, without a display.

#include "cli/ChartCommand.h"

namespace quorva {

class QtChartRenderer : public ChartRenderer {
public:
    ~QtChartRenderer() override;
    std::optional<std::string> EncodePicture(const Surface& surface, const std::string& path, int width, int height,
                                             std::string& bytes) override;
    std::optional<std::string> Print(DisplayListServer& server, std::int16_t surface,
                                     const PrintLayout& layout) override;

private:
    void EnsureApplication();
    bool ownApplication_ = false;
};

}  // namespace quorva
