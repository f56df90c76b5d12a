/*
 * Both lookups shift a 1-based index down by one; a bad index reads as empty text but throws where
 * the caller could write.
 */
#include "core/module1.h"

#include <stdexcept>

namespace core {

const std::string& ProgramList::operator()(int index) const {
    // Static, so the returned reference outlives the call.
    static const std::string kNone;
    if (index < 1 || index > kCount) return kNone;
    return names_[static_cast<std::size_t>(index - 1)];
}

std::string& ProgramList::at(int index) {
    if (index < 1 || index > kCount) throw std::out_of_range("program index");
    return names_[static_cast<std::size_t>(index - 1)];
}

}  // namespace core
