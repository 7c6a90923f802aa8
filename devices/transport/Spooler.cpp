#include "devices/transport/Spooler.h"

#include <cups/cups.h>

#include <mutex>

#include "foundation/runtime/Exceptions.h"

namespace vero::devices {

namespace {

// One connection per call: the monitor prints seldom, and a scheduler
// restarted between two jobs must not leave us with a dead connection.
class TConexao {
 public:
  explicit TConexao(const std::string& AServidor) {
    const char* servidor = AServidor.empty() ? cupsServer() : AServidor.c_str();
    http_ = httpConnect2(servidor, ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 5000, nullptr);
  }
  ~TConexao() {
    if (http_) httpClose(http_);
  }
  TConexao(const TConexao&) = delete;
  TConexao& operator=(const TConexao&) = delete;
  http_t* Http() const { return http_; }

 private:
  http_t* http_ = nullptr;
};

class TSpoolerCUPS : public ISpooler {
 public:
  explicit TSpoolerCUPS(std::string AServidor) : fServidor(std::move(AServidor)) {}

  bool Disponivel() override { return TConexao(fServidor).Http() != nullptr; }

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
    TConexao c(fServidor);
    if (!c.Http()) throw vero::rtl::Exception("Erro Nenhuma impressora Padrão foi detectada");
    int job = cupsCreateJob(c.Http(), AImpressora.c_str(), ATitulo.c_str(), 0, nullptr);
    if (job == 0) throw vero::rtl::Exception("Erro ao criar o trabalho de impressão: " + std::string(cupsLastErrorString()));
    if (cupsStartDocument(c.Http(), AImpressora.c_str(), job, ATitulo.c_str(), CUPS_FORMAT_RAW, 1) !=
        HTTP_STATUS_CONTINUE) {
      std::string erro = cupsLastErrorString();
      cupsCancelJob2(c.Http(), AImpressora.c_str(), job, 0);
      throw vero::rtl::Exception("Erro ao iniciar o documento de impressão: " + erro);
    }
    bool ok = ADados.empty() || cupsWriteRequestData(c.Http(), ADados.data(), ADados.size()) == HTTP_STATUS_CONTINUE;
    ipp_status_t fim = cupsFinishDocument(c.Http(), AImpressora.c_str());
    if (!ok || fim > IPP_STATUS_OK_CONFLICTING)
      throw vero::rtl::Exception("Erro ao enviar o documento de impressão: " + std::string(cupsLastErrorString()));
    return ADados.size();
  }

  int ImprimirDocumento(const std::string& AImpressora, const std::string& ATitulo, const std::string& ADados,
                        const std::string& AFormato, const TOpcoes& AOpcoes) override {
    TConexao c(fServidor);
    if (!c.Http()) throw vero::rtl::Exception("Erro Nenhuma impressora Padrão foi detectada");
    cups_option_t* opcoes = nullptr;
    int n = 0;
    n = cupsAddOption("copies", std::to_string(AOpcoes.Copias < 1 ? 1 : AOpcoes.Copias).c_str(), n, &opcoes);
    if (AOpcoes.UmLado) n = cupsAddOption("sides", "one-sided", n, &opcoes);
    if (!AOpcoes.Midia.empty()) n = cupsAddOption("media", AOpcoes.Midia.c_str(), n, &opcoes);
    const int job = cupsCreateJob(c.Http(), AImpressora.c_str(), ATitulo.c_str(), n, opcoes);
    cupsFreeOptions(n, opcoes);
    if (job == 0) throw vero::rtl::Exception("Erro ao criar o trabalho de impressão: " + std::string(cupsLastErrorString()));
    if (cupsStartDocument(c.Http(), AImpressora.c_str(), job, ATitulo.c_str(), AFormato.c_str(), 1) !=
        HTTP_STATUS_CONTINUE) {
      std::string erro = cupsLastErrorString();
      cupsCancelJob2(c.Http(), AImpressora.c_str(), job, 0);
      throw vero::rtl::Exception("Erro ao iniciar o documento de impressão: " + erro);
    }
    const bool ok = cupsWriteRequestData(c.Http(), ADados.data(), ADados.size()) == HTTP_STATUS_CONTINUE;
    const ipp_status_t fim = cupsFinishDocument(c.Http(), AImpressora.c_str());
    if (!ok || fim > IPP_STATUS_OK_CONFLICTING)
      throw vero::rtl::Exception("Erro ao enviar o documento de impressão: " + std::string(cupsLastErrorString()));
    return job;
  }

 private:
  std::vector<std::string> Listar(int& APadrao) {
    std::vector<std::string> nomes;
    APadrao = -1;
    TConexao c(fServidor);
    if (!c.Http()) return nomes;
    cups_dest_t* dests = nullptr;
    int n = cupsGetDests2(c.Http(), &dests);
    for (int i = 0; i < n; ++i) {
      if (dests[i].instance != nullptr) continue;
      if (dests[i].is_default) APadrao = static_cast<int>(nomes.size());
      nomes.emplace_back(dests[i].name);
    }
    cupsFreeDests(n, dests);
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

void DefinirSpoolerPadrao(std::shared_ptr<ISpooler> ASpooler) {
  std::lock_guard<std::mutex> lock(gMutex);
  gPadrao = std::move(ASpooler);
}

}  // namespace vero::devices
