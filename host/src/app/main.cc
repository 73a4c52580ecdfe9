// Entry point of the desktop host.
#include <cstdio>
#include <string>

#include "app/context.h"
#include "app/host_application.h"

// Owns the context for the whole run, since run_host_application takes it by reference. A failed
// construction prints its reason and exits with 1.
int main(int argc, char** argv) {
  std::string error;
  const auto context = korvel::build_context_on_large_stack(error);
  if (!context) {
    std::fprintf(stderr,
                 "Erreur fatale : construction du contexte de l'application impossible : %s\n",
                 error.c_str());
    return 1;
  }
  return korvel::run_host_application(*context, argc, argv);
}
