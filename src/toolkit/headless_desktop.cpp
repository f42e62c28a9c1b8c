/*
 * Answers message boxes and file dialogs at once from two queues and logs what was asked. Open and
 * save dialogs draw on the same queue of names, so names must be scripted in the order the dialogs
 * come.
 */
#include "toolkit/headless_desktop.h"

namespace quenzo::toolkit {

Answer HeadlessDesktop::ShowMessageBox(std::string_view text, Buttons buttons,
                                       std::string_view title) {
  messages_.push_back({std::string(text), buttons, std::string(title)});
  // A scripted answer is returned even when the box has no such button.
  if (!answers_.empty()) {
    const Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  return buttons == Buttons::kYesNo ? Answer::kYes : Answer::kOk;
}

SaveChoice HeadlessDesktop::NextFileName(std::string_view filter) {
  dialog_filters_.emplace_back(filter);
  if (file_names_.empty()) return {};
  SaveChoice chosen = std::move(file_names_.front());
  file_names_.pop_front();
  return chosen;
}

std::vector<std::string> HeadlessDesktop::MessageTexts() const {
  std::vector<std::string> texts;
  texts.reserve(messages_.size());
  for (const ShownMessage& message : messages_) texts.push_back(message.text);
  return texts;
}

std::string HeadlessDesktop::OpenFileDialog(std::string_view filter) {
  return NextFileName(filter).path;
}

SaveChoice HeadlessDesktop::SaveFileDialog(std::string_view filter, std::string_view proposed) {
  // Open dialogs add nothing here, so this list can be shorter than dialog_filters_.
  proposed_names_.emplace_back(proposed);
  return NextFileName(filter);
}

}  // namespace quenzo::toolkit
