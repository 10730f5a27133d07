// A harness in which the parts of a table can be built.
#pragma once

#include "support/harness.h"
#include "support/table_services.h"

namespace Testing {

class TableHarness : public Harness {
public:
    // The shapes that every screen must suit.
    static constexpr glm::ivec2 kShapes[] = {{360, 780},  {540, 960},  {780, 360},  {768, 1024},
                                             {1024, 768}, {1280, 720}, {1920, 1080}};
    // Those that the design names, where a sheet's page must show its controls without a scroll.
    static constexpr glm::ivec2 kDesignShapes[] = {{360, 780},  {540, 960},  {768, 1024},
                                                   {1024, 768}, {1280, 720}, {1920, 1080}};

    TableHarness() { ProvideTableServices(); }
};

}  // namespace Testing
