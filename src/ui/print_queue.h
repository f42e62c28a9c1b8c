#pragma once

#include <string>
#include <string_view>

namespace quenzo::ui {

// Hands a finished PDF to the system's print queue of this name ("queue" or
// "queue/instance") as one job, with the choices saved for that queue, the
// number of copies among them. Raises the printer fault when the queue
// cannot be reached or refuses the job; a job begun is then cancelled, so
// that no part of it is printed.
void SendToPrintQueue(const std::string& queue, std::string_view pdf);

}  // namespace quenzo::ui
