#include "devices/transport/Spooler.h"

#include <cups/cups.h>

#include <mutex>

#include "foundation/runtime/Exceptions.h"

namespace vero::devices {

namespace {

class TSpoolerCUPS : public ISpooler {
 public:
  bool Disponivel() override {
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 2000, nullptr);
    if (http == nullptr) return false;
    httpClose(http);
    return true;
  }

  std::vector<std::string> Impressoras() override {
    std::vector<std::string> nomes;
    cups_dest_t* dests = nullptr;
    int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    for (int i = 0; i < n; ++i)
      if (dests[i].instance == nullptr) nomes.emplace_back(dests[i].name);
    cupsFreeDests(n, dests);
    return nomes;
  }

  int ImpressoraPadrao() override {
    cups_dest_t* dests = nullptr;
    int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    std::string padrao;
    for (int i = 0; i < n; ++i)
      if (dests[i].is_default && dests[i].instance == nullptr) padrao = dests[i].name;
    cupsFreeDests(n, dests);
    if (padrao.empty()) return -1;
    auto lista = Impressoras();
    for (size_t i = 0; i < lista.size(); ++i)
      if (lista[i] == padrao) return static_cast<int>(i);
    return -1;
  }

  size_t ImprimirRaw(const std::string& AImpressora, const std::string& ATitulo, const std::string& ADados) override {
    int job = cupsCreateJob(CUPS_HTTP_DEFAULT, AImpressora.c_str(), ATitulo.c_str(), 0, nullptr);
    if (job == 0) throw vero::rtl::Exception("Erro ao criar o trabalho de impressão: " + std::string(cupsLastErrorString()));
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, AImpressora.c_str(), job, ATitulo.c_str(), CUPS_FORMAT_RAW, 1) !=
        HTTP_STATUS_CONTINUE) {
      std::string erro = cupsLastErrorString();
      cupsCancelJob2(CUPS_HTTP_DEFAULT, AImpressora.c_str(), job, 0);
      throw vero::rtl::Exception("Erro ao iniciar o documento de impressão: " + erro);
    }
    bool ok = ADados.empty() ||
              cupsWriteRequestData(CUPS_HTTP_DEFAULT, ADados.data(), ADados.size()) == HTTP_STATUS_CONTINUE;
    ipp_status_t fim = cupsFinishDocument(CUPS_HTTP_DEFAULT, AImpressora.c_str());
    if (!ok || fim > IPP_STATUS_OK_CONFLICTING)
      throw vero::rtl::Exception("Erro ao enviar o documento de impressão: " + std::string(cupsLastErrorString()));
    return ADados.size();
  }
};

std::mutex gMutex;
std::shared_ptr<ISpooler> gPadrao;

}  // namespace

std::shared_ptr<ISpooler> CriarSpoolerCUPS() { return std::make_shared<TSpoolerCUPS>(); }

std::shared_ptr<ISpooler> SpoolerPadrao() {
  std::lock_guard<std::mutex> lock(gMutex);
  if (!gPadrao) gPadrao = CriarSpoolerCUPS();
  return gPadrao;
}

void DefinirSpoolerPadrao(std::shared_ptr<ISpooler> ASpooler) {
  std::lock_guard<std::mutex> lock(gMutex);
  gPadrao = std::move(ASpooler);
}

}  // namespace vero::devices
