#pragma once
// The device contexts a metafile's SaveDC records keep and its RestoreDC records take back, for
// whatever plays or reads the records. A file can save without end, so at most kLimit are kept;
// saves past that are passed over.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kredix {

template <class TContext>
class TSavedContexts {
public:
    static constexpr std::size_t kLimit = 1024;

    void Save(const TContext& dc)
    {
        if (FSaved.size() < kLimit)
            FSaved.push_back(dc);
    }

    // A negative level goes back that many saves; a positive one to the state of that save. A
    // level no save has leaves dc as it is and gives false.
    bool Restore(std::int64_t relative, TContext& dc)
    {
        const auto depth = static_cast<std::int64_t>(FSaved.size());
        const std::int64_t level = relative < 0 ? depth + relative : relative - 1;
        if (relative == 0 || level < 0 || level >= depth)
            return false;
        dc = FSaved[static_cast<std::size_t>(level)];
        FSaved.resize(static_cast<std::size_t>(level));
        return true;
    }

private:
    std::vector<TContext> FSaved;
};

} // namespace kredix
