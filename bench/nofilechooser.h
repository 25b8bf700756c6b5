#pragma once

#include "data/filechooser.h"

namespace scorewell::bench {

// A file chooser whose golfer always cancels.
class NoFileChooser final : public FileChooser {
public:
    std::optional<QString> choose(const FileChooserRequest&) override { return std::nullopt; }
};

} // namespace scorewell::bench
