// The two values of the pair that decided, read again by the kind's own
// reader from the first byte of each token, for a description that needs
// more of them than the run kept.
#pragma once

#include <cstdio>
#include <memory>

#include "common/stream_reader.h"
#include "common/value_kind.h"
#include "files/compared_files.h"
#include "record/explanation.h"

// The buffers are on the heap, where a tight stack limit leaves room for
// them, and live as long as the values, which may point into them.
template <class Kind>
class pair_read_again {
public:
    pair_read_again(const explanation& told, const compared_files& files)
    {
        if (fseeko(files.out, static_cast<off_t>(told.out.offset), SEEK_SET) != 0 ||
            fseeko(files.sol, static_cast<off_t>(told.sol.offset), SEEK_SET) != 0)
            return;
        stream_reader out(files.out, buffers_[0]);
        stream_reader sol(files.sol, buffers_[1]);
        read_ = Kind::read_value(out, values_[0]) == value_stored && Kind::read_value(sol, values_[1]) == value_stored;
    }

    // Whether both reads gave a value again.
    bool read() const { return read_; }
    const typename Kind::value_type& out() const { return values_[0]; }
    const typename Kind::value_type& sol() const { return values_[1]; }

private:
    std::unique_ptr<stream_reader::buffer[]> buffers_ = std::make_unique<stream_reader::buffer[]>(2);
    std::unique_ptr<typename Kind::value_type[]> values_ = std::make_unique<typename Kind::value_type[]>(2);
    bool read_ = false;
};
