// Scaffolding: replaced by the real jobs.
#include "spider/table/spider_boot_jobs.h"

#include <stdexcept>

namespace Solitaire::Spider {

void LoadSpiderConfigJob::Execute() {
    throw std::logic_error("not built yet");
}
void InitTutorialMatchJob::Execute() {
    throw std::logic_error("not built yet");
}
void InitSpiderWinnableDealJob::Execute() {
    throw std::logic_error("not built yet");
}
void InitRecordMatchJob::Execute() {
    throw std::logic_error("not built yet");
}

}  // namespace Solitaire::Spider
