#pragma once
// The print spooler as the RAW transport needs it: the printers it knows,
// the default one, and raw jobs. The real one is CUPS; tests may put a
// fake in its place.

#include <memory>
#include <string>
#include <vector>

namespace vero::devices {

class ISpooler {
 public:
  virtual ~ISpooler() = default;
  // Whether a spooler can be reached at all.
  virtual bool Disponivel() = 0;
  virtual std::vector<std::string> Impressoras() = 0;
  // The default printer's index in Impressoras(), -1 when there is none.
  virtual int ImpressoraPadrao() = 0;
  // One raw job; answers the bytes accepted.
  virtual size_t ImprimirRaw(const std::string& AImpressora, const std::string& ATitulo, const std::string& ADados) = 0;

  // A document job (a PDF, AFormato its MIME type) with its options;
  // answers the job's id. Spoolers of raw devices only refuse it.
  struct TOpcoes {
    int Copias = 1;
    std::string Midia;     // "A4", "A5", "Custom.80x200mm"; empty: the printer's
    bool UmLado = true;    // one-sided, never duplex
  };
  virtual int ImprimirDocumento(const std::string& AImpressora, const std::string& ATitulo, const std::string& ADados,
                                const std::string& AFormato, const TOpcoes& AOpcoes);
};

// The spooler of CUPS (libcups). AServidor is a host name or the path of
// the scheduler's socket; empty: as libcups finds it (CUPS_SERVER, the
// client configuration, the local scheduler).
std::shared_ptr<ISpooler> CriarSpoolerCUPS(const std::string& AServidor = "");

// The spooler new devices use; the CUPS one unless replaced.
std::shared_ptr<ISpooler> SpoolerPadrao();
void DefinirSpoolerPadrao(std::shared_ptr<ISpooler> ASpooler);

}  // namespace vero::devices
