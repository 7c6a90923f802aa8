/*
 * Sends print jobs to the CUPS scheduler and lists its printers through a table of C functions
 * fetched from a separately loaded module. Every CUPS call passes the server name kept by the
 * spooler object, and a failed job becomes an exception. One process-wide default spooler, guarded
 * by a mutex, is created at its first request and can be replaced.
 */
#include "devices/transport/Spooler.h"

#include <mutex>

#include "devices/transport/cups/ModuloCups.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Modulo.h"

namespace vero::devices {

namespace {

// The scheduler's client is opened at the first call, not at start.
const VeroCupsApi& Cups() {
  // A function-local static: the module is looked up once, even with several threads calling, and
  // the table is then shared by all spooler objects.
  static const VeroCupsApi* api =
      static_cast<const VeroCupsApi*>(rtl::SimboloDoModulo(VERO_CUPS_MODULO, VERO_CUPS_SIMBOLO));
  return *api;
}

class TSpoolerCUPS : public ISpooler {
 public:
  explicit TSpoolerCUPS(std::string AServidor) : fServidor(std::move(AServidor)) {}

  bool Disponivel() override { return Cups().Disponivel(fServidor.c_str()) != 0; }

  std::vector<std::string> Impressoras() override {
    int padrao;
    return Listar(padrao);
  }

  int ImpressoraPadrao() override {
    int padrao;
    Listar(padrao);
    return padrao;
  }

  size_t ImprimirRaw(const std::string& AImpressora, const std::string& ATitulo, const std::string& ADados) override {
    // A null format marks the job as raw. Failure throws, so returning means the whole of ADados
    // was taken.
    Imprimir(AImpressora, ATitulo, nullptr, ADados, 1, false, "");
    return ADados.size();
  }

  int ImprimirDocumento(const std::string& AImpressora, const std::string& ATitulo, const std::string& ADados,
                        const std::string& AFormato, const TOpcoes& AOpcoes) override {
    return Imprimir(AImpressora, ATitulo, AFormato.c_str(), ADados, AOpcoes.Copias, AOpcoes.UmLado, AOpcoes.Midia);
  }

 private:
  int Imprimir(const std::string& AImpressora, const std::string& ATitulo, const char* AFormato,
               const std::string& ADados, int ACopias, bool AUmLado, const std::string& AMidia) {
    char erro[1024] = "";
    const int job = Cups().Imprimir(fServidor.c_str(), AImpressora.c_str(), ATitulo.c_str(), AFormato, ADados.data(),
                                    ADados.size(), ACopias, AUmLado ? 1 : 0, AMidia.c_str(), erro, sizeof erro);
    // Job id 0 means failure; the text then comes from the buffer the module filled.
    if (job == 0) throw vero::rtl::Exception(erro);
    return job;
  }

  std::vector<std::string> Listar(int& APadrao) {
    std::vector<std::string> nomes;
    // The callback is a plain C function pointer and cannot capture, so the vector travels as the
    // context. Each name is copied during the callback.
    Cups().Listar(
        fServidor.c_str(),
        [](void* AContexto, const char* ANome) { static_cast<std::vector<std::string>*>(AContexto)->emplace_back(ANome); },
        &nomes, &APadrao);
    return nomes;
  }

  std::string fServidor;
};

}  // namespace

int ISpooler::ImprimirDocumento(const std::string&, const std::string&, const std::string&, const std::string&,
                                const TOpcoes&) {
  throw vero::rtl::Exception("Este spooler não imprime documentos, só dados RAW");
}

namespace {

std::mutex gMutex;
std::shared_ptr<ISpooler> gPadrao;

}  // namespace

std::shared_ptr<ISpooler> CriarSpoolerCUPS(const std::string& AServidor) {
  return std::make_shared<TSpoolerCUPS>(AServidor);
}

std::shared_ptr<ISpooler> SpoolerPadrao() {
  std::lock_guard<std::mutex> lock(gMutex);
  if (!gPadrao) gPadrao = CriarSpoolerCUPS();
  return gPadrao;
}

// A null pointer makes the next SpoolerPadrao() create a CUPS spooler again; holders of the old
// one keep it alive.
void DefinirSpoolerPadrao(std::shared_ptr<ISpooler> ASpooler) {
  std::lock_guard<std::mutex> lock(gMutex);
  gPadrao = std::move(ASpooler);
}

}  // namespace vero::devices
