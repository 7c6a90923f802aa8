#pragma once
// Printers driven through a maker's library instead of a port: the object
// that talks to the library, and the table of the brands known. The device's
// host hooks are pointed at such an object while its port names a library.

#include <memory>
#include <string>
#include <vector>

#include "devices/posprinter/VozuPosPrinterTypes.h"

namespace vero::devices {

class TVozuPosPrinterHook {
 public:
  virtual ~TVozuPosPrinterHook() = default;
  virtual std::string Marca() const = 0;
  // The dialect the library's printers speak.
  virtual TVozuPosPrinterModelo Modelo() const = 0;
  virtual void Inicializar() = 0;
  virtual void Abrir(const std::string& APort, const std::string& Params) = 0;
  virtual void Fechar() = 0;
  virtual void Escrever(const std::string& cmd) = 0;
  virtual std::string Ler(int NumBytes, int ATimeOut) = 0;
};

struct TVozuPosPrinterHookClasse {
  std::string Marca;
  bool (*Disponivel)();  // whether the maker's library can be loaded
  std::unique_ptr<TVozuPosPrinterHook> (*Criar)();
};

// Appends a maker class (known by its maker function) unless it is already
// registered. Elgin and Epson are registered first, in that order.
void RegistrarPosPrinterHook(const TVozuPosPrinterHookClasse& AClasse);

// The registered classes, in the order they are tried.
const std::vector<TVozuPosPrinterHookClasse>& PosPrinterHookClasses();

}  // namespace vero::devices
