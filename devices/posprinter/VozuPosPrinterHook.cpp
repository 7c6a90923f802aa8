#include "devices/posprinter/VozuPosPrinterHook.h"

#include "devices/posprinter/VozuEscPosHookDLL.h"

namespace vero::devices {

namespace {

// The maker libraries shipped with the component, registered before any
// other, in the order the brands are tried when the port names none.
const TVozuPosPrinterHookClasse kClassesIniciais[] = {
    {TElginUSBPrinter::Brand(), &TElginUSBPrinter::BibliotecaDisponivel, &TElginUSBPrinter::Criar},
    {TEpsonUSBPrinter::Brand(), &TEpsonUSBPrinter::BibliotecaDisponivel, &TEpsonUSBPrinter::Criar},
};

void Acrescentar(std::vector<TVozuPosPrinterHookClasse>& ALista, const TVozuPosPrinterHookClasse& AClasse) {
  for (const auto& c : ALista)
    if (c.Criar == AClasse.Criar) return;
  ALista.push_back(AClasse);
}

std::vector<TVozuPosPrinterHookClasse>& Registro() {
  static std::vector<TVozuPosPrinterHookClasse> lista = [] {
    std::vector<TVozuPosPrinterHookClasse> l;
    for (const auto& c : kClassesIniciais) Acrescentar(l, c);
    return l;
  }();
  return lista;
}

}  // namespace

void RegistrarPosPrinterHook(const TVozuPosPrinterHookClasse& AClasse) { Acrescentar(Registro(), AClasse); }

const std::vector<TVozuPosPrinterHookClasse>& PosPrinterHookClasses() { return Registro(); }

}  // namespace vero::devices
