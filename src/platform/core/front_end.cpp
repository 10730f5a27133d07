/*
 * Registers the one front end for as long as it lives. A refused second one never runs its
 * destructor, so the first stays registered.
 */
#include "platform/core/front_end.h"

#include <stdexcept>

namespace Platform {
namespace {

FrontEnd* current = nullptr;

}  // namespace

FrontEnd::FrontEnd() {
    if (current) throw std::logic_error("There is a front end already");
    current = this;
}

FrontEnd::~FrontEnd() {
    current = nullptr;
}

FrontEnd& FrontEnd::Current() {
    if (!current) throw std::logic_error("There is no front end");
    return *current;
}

}  // namespace Platform
