#include "ui/print_queue.h"

#include <cups/cups.h>

#include <algorithm>

#include "model/fault.h"

namespace quenzo::ui {
namespace {

constexpr std::size_t kChunk = 1 << 16;
constexpr const char* kJobTitle = "Quenzo";

[[noreturn]] void PrinterFault() { throw model::Fault(model::FaultCode::kPrinterError); }

// The choices saved for the queue (lpoptions), as the job's options.
class QueueOptions {
 public:
  QueueOptions(const std::string& name, const std::string& instance) {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(),
                                         instance.empty() ? nullptr : instance.c_str());
    if (dest == nullptr) PrinterFault();
    for (int i = 0; i < dest->num_options; ++i) {
      count_ = cupsAddOption(dest->options[i].name, dest->options[i].value, count_, &options_);
    }
    cupsFreeDests(1, dest);
  }
  ~QueueOptions() { cupsFreeOptions(count_, options_); }
  QueueOptions(const QueueOptions&) = delete;
  QueueOptions& operator=(const QueueOptions&) = delete;

  int Count() const { return count_; }
  cups_option_t* Options() const { return options_; }

 private:
  int count_ = 0;
  cups_option_t* options_ = nullptr;
};

// The document's bytes, sent after the job's request has begun.
bool SendDocument(const char* name, int job, std::string_view pdf) {
  if (cupsStartDocument(CUPS_HTTP_DEFAULT, name, job, kJobTitle, CUPS_FORMAT_PDF, 1) !=
      HTTP_STATUS_CONTINUE) {
    return false;
  }
  bool written = true;
  for (std::size_t at = 0; written && at < pdf.size(); at += kChunk) {
    const std::size_t size = std::min(kChunk, pdf.size() - at);
    written = cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.data() + at, size) ==
              HTTP_STATUS_CONTINUE;
  }
  // Also after a failed write, to read the queue's answer and end the request.
  // Statuses below the redirections are successes, among them the one for
  // options the queue ignored.
  return cupsFinishDocument(CUPS_HTTP_DEFAULT, name) < IPP_STATUS_REDIRECTION_OTHER_SITE &&
         written;
}

}  // namespace

void SendToPrintQueue(const std::string& queue, std::string_view pdf) {
  const std::size_t slash = queue.find('/');
  const std::string name = queue.substr(0, slash);
  const std::string instance = slash == std::string::npos ? "" : queue.substr(slash + 1);
  const QueueOptions options(name, instance);
  const int job =
      cupsCreateJob(CUPS_HTTP_DEFAULT, name.c_str(), kJobTitle, options.Count(), options.Options());
  if (job == 0) PrinterFault();
  if (!SendDocument(name.c_str(), job, pdf)) {
    cupsCancelJob2(CUPS_HTTP_DEFAULT, name.c_str(), job, 0);
    PrinterFault();
  }
}

}  // namespace quenzo::ui
