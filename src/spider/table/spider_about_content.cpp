/*
 * Gives the base page, as its parent object, the owner of the registered SpiderUIController.
 */
#include "spider/table/spider_about_content.h"

#include "spider/table/spider_ui_controller.h"

namespace Solitaire::Spider {

Object& SpiderAboutContent::PickerParent() const {
    return Locator<SpiderUIController>::Instance()->Owner();
}

}  // namespace Solitaire::Spider
