/*
 * Talks to the CUPS scheduler through three functions handed out in one table of plain C pointers.
 * Each call opens a TConexao, works through its handle and lets the destructor close it on every
 * return path, so these functions keep nothing between calls. A print job is created, its document
 * started, written and finished in that order, and a failure on the way becomes a message in the
 * caller's buffer.
 */
#include "devices/transport/cups/ModuloCups.h"

#include <cups/cups.h>

#include <cstdio>
#include <string>

namespace {

// One connection per call: the monitor prints seldom, and a scheduler
// restarted between two jobs must not leave us with a dead connection.
class TConexao {
 public:
  explicit TConexao(const char* AServidor) {
    const char* servidor = *AServidor == '\0' ? cupsServer() : AServidor;
    // Waits at most 5000 ms and leaves http_ null on failure, so each user must test Http() first.
    http_ = httpConnect2(servidor, ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 5000, nullptr);
  }
  ~TConexao() {
    if (http_) httpClose(http_);
  }
  // A copy would close the same handle twice.
  TConexao(const TConexao&) = delete;
  TConexao& operator=(const TConexao&) = delete;
  http_t* Http() const { return http_; }

 private:
  http_t* http_ = nullptr;
};

// Returns 0, Imprimir's failure answer, so callers can return this call directly. A long message
// is cut to ATamanho with its terminator.
int Falha(char* AErro, size_t ATamanho, const std::string& AMensagem) {
  if (ATamanho > 0) std::snprintf(AErro, ATamanho, "%s", AMensagem.c_str());
  return 0;
}

int Disponivel(const char* AServidor) { return TConexao(AServidor).Http() != nullptr ? 1 : 0; }

int Listar(const char* AServidor, void (*ANome)(void*, const char*), void* AContexto, int* APadrao) {
  *APadrao = -1;
  TConexao c(AServidor);
  if (!c.Http()) return -1;
  cups_dest_t* dests = nullptr;
  const int n = cupsGetDests2(c.Http(), &dests);
  int contados = 0;
  for (int i = 0; i < n; ++i) {
    if (dests[i].instance != nullptr) continue;
    // The index counts reported queues, not dests entries: with "a", "a/x" and a default "b", i is
    // 2 but *APadrao becomes 1.
    if (dests[i].is_default) *APadrao = contados;
    // The name belongs to dests, freed below, so the callback must copy what it keeps.
    ANome(AContexto, dests[i].name);
    ++contados;
  }
  cupsFreeDests(n, dests);
  return contados;
}

int Imprimir(const char* AServidor, const char* AImpressora, const char* ATitulo, const char* AFormato,
             const char* ADados, size_t ATamanho, int ACopias, int AUmLado, const char* AMidia, char* AErro,
             size_t ATamanhoErro) {
  TConexao c(AServidor);
  if (!c.Http()) return Falha(AErro, ATamanhoErro, "Erro Nenhuma impressora Padrão foi detectada");
  const bool raw = AFormato == nullptr;
  cups_option_t* opcoes = nullptr;
  int n = 0;
  if (!raw) {
    n = cupsAddOption("copies", std::to_string(ACopias < 1 ? 1 : ACopias).c_str(), n, &opcoes);
    if (AUmLado) n = cupsAddOption("sides", "one-sided", n, &opcoes);
    if (AMidia != nullptr && *AMidia != '\0') n = cupsAddOption("media", AMidia, n, &opcoes);
  }
  const int job = cupsCreateJob(c.Http(), AImpressora, ATitulo, n, opcoes);
  cupsFreeOptions(n, opcoes);
  if (job == 0)
    return Falha(AErro, ATamanhoErro, std::string("Erro ao criar o trabalho de impressão: ") + cupsLastErrorString());
  if (cupsStartDocument(c.Http(), AImpressora, job, ATitulo, raw ? CUPS_FORMAT_RAW : AFormato, 1) !=
      HTTP_STATUS_CONTINUE) {
    // Copied before the cancel, whose own request replaces the last error.
    const std::string erro = cupsLastErrorString();
    cupsCancelJob2(c.Http(), AImpressora, job, 0);
    return Falha(AErro, ATamanhoErro, "Erro ao iniciar o documento de impressão: " + erro);
  }
  // A raw job without bytes skips the write and counts as sent.
  const bool ok = (raw && ATamanho == 0) || cupsWriteRequestData(c.Http(), ADados, ATamanho) == HTTP_STATUS_CONTINUE;
  const ipp_status_t fim = cupsFinishDocument(c.Http(), AImpressora);
  // Statuses up to IPP_STATUS_OK_CONFLICTING are all forms of success.
  if (!ok || fim > IPP_STATUS_OK_CONFLICTING)
    return Falha(AErro, ATamanhoErro, std::string("Erro ao enviar o documento de impressão: ") + cupsLastErrorString());
  return job;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const VeroCupsApi vero_cups_api{Disponivel, Listar, Imprimir};
