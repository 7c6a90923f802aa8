// 1,000 payments to individuals (R-4010) read from INI text into signed
// events, each with an Id and a beneficiary of its own. The same events
// signed alone beside xml-crypto signing the same unsigned texts in one
// node process (at most half its time), and checked against their schema
// beside one xmllint --schema run over the same files (at most 1.2 times
// its time). A batch answer of 1,000 processed events, made from the
// hand-made answer's four, read by our batch reader beside fast-xml-parser
// parsing the same text (at most its time). Every figure is printed, and
// the ratios last.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/reinf/VozuReinf.h"
#include "documents/reinf/events/vknReinfR4010.h"
#include "documents/reinf/vknReinfRetEventos.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::reinf;
namespace fs = std::filesystem;

constexpr int kEventos = 1000;
const std::string kPfx = std::string(VERO_TESTDATA_DIR) +
                         "/test-certs/nfephp-org+sped-nfe/tests/fixtures/certs/"
                         "novo_cert_cnpj_06157250000116_senha_minhasenha.pfx";
constexpr const char* kSenha = "minhasenha";
const std::string kEsquemas = std::string(VERO_TESTDATA_DIR) + "/xsd-reinf/";
const std::string kEsquemaEvento = kEsquemas + "evt4010PagtoBeneficiarioPF-v2_01_02.xsd";

std::string LerTexto(const std::string& AArquivo) {
  std::ifstream lido(AArquivo, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(lido)), std::istreambuf_iterator<char>());
}

void Gravar(const fs::path& AArquivo, const std::string& ATexto) {
  std::ofstream(AArquivo, std::ios::binary) << ATexto;
}

// The first `de` of the text replaced; a fixture without it breaks the run.
std::string Trocar(std::string ATexto, const std::string& ADe, const std::string& APara) {
  const size_t p = ATexto.find(ADe);
  if (p == std::string::npos) throw std::runtime_error("fixture without " + ADe);
  ATexto.replace(p, ADe.size(), APara);
  return ATexto;
}

// Nine digits and their two check digits.
std::string CpfValido(long ABase) {
  char s[12];
  std::snprintf(s, sizeof s, "%09ld", ABase % 1000000000L);
  std::string cpf(s);
  for (int n = 9; n <= 10; ++n) {
    int soma = 0;
    for (int i = 0; i < n; ++i) soma += (cpf[static_cast<size_t>(i)] - '0') * (n + 1 - i);
    const int resto = soma * 10 % 11;
    cpf += static_cast<char>('0' + (resto == 10 ? 0 : resto));
  }
  return cpf;
}

// The fixture with the event's own Id and beneficiary.
std::string IniDoEvento(const std::string& AFixture, int i) {
  char id[64];
  std::snprintf(id, sizeof id, "[evtRetPF]\nId=ID10615725000000020240310120000%05d\n", i + 1);
  return Trocar(Trocar(Trocar(AFixture, "[evtRetPF]\n", id), "cpfBenef=12345678909",
                       "cpfBenef=" + CpfValido(100000000L + 7919L * i)),
                "nmBenef=Jose da Silva", "nmBenef=Beneficiario " + std::to_string(i + 1));
}

// Seconds of one pass, averaged over the benchmark's iterations, by name.
std::map<std::string, double>& Tempos() {
  static std::map<std::string, double> t;
  return t;
}

void Anotar(benchmark::State& state, const std::string& ANome, double ATotal) {
  if (state.iterations() > 0) Tempos()[ANome] = ATotal / static_cast<double>(state.iterations());
}

int Executar(const std::string& cmd) { return std::system(cmd.c_str()); }

double Segundos(std::chrono::steady_clock::time_point AInicio) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - AInicio).count();
}

struct TCenario {
  fs::path pasta = fs::temp_directory_path() / ("vero-bench-reinf-" + std::to_string(::getpid()));
  TVozuReinf componente;
  r4010::TR4010Collection lista{&componente};
  std::vector<std::string> inis, assinados, semAssinatura;
  std::string erro;

  TCenario() {
    auto& conf = componente.Configuracoes();
    conf.Geral().SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    conf.Geral().SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
    conf.Certificados().SetArquivoPFX(kPfx);
    conf.Certificados().SetSenha(kSenha);
    conf.Arquivos().SetPathSchemas(kEsquemas);
    conf.Geral().SetVersaoDF(TVersaoReinf::v2_01_02);
    conf.Geral().SetIdContribuinte("06157250000116");
    conf.Geral().SetSalvar(false);
    conf.Arquivos().SetSalvar(false);
    conf.WebServices().SetAmbiente(VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
    try {
      fs::create_directories(pasta);
      const std::string fixture = LerTexto(std::string(VERO_TESTDATA_DIR) + "/reinf-ini/r4010-pagamento-pf.ini");
      for (int i = 0; i < kEventos; ++i) inis.push_back(IniDoEvento(fixture, i));
      Eventos();
      for (int i = 0; i < kEventos; ++i) assinados.push_back(Evento(i).XML());
      // The unsigned texts the references sign: each event generated again
      // from its model, without the signing step.
      r4010::TR4010Collection previa(&componente);
      for (int i = 0; i < kEventos; ++i) {
        auto& e = previa.New().evtRetPF();
        e.LerArqIni(inis[i]);
        e.GerarXML();
        semAssinatura.push_back(vero::foundation::RemoverDeclaracaoXML(e.XML()));
      }
      if (assinados.back().find("<SignatureValue>") == std::string::npos ||
          semAssinatura.back().find("<Signature") != std::string::npos)
        throw std::runtime_error("the signed and unsigned texts are not what they say");
    } catch (const std::exception& ex) {
      erro = ex.what();
    }
  }
  ~TCenario() {
    std::error_code e;
    fs::remove_all(pasta, e);
  }

  r4010::TevtRetPF& Evento(int i) { return lista.GetItem(i).evtRetPF(); }

  // The 1,000 read from their INI texts into new events (each generated
  // and signed); throws when one came out without its own Id.
  void Eventos() {
    lista.Clear();
    for (int i = 0; i < kEventos; ++i) {
      auto& e = lista.New().evtRetPF();
      e.LerArqIni(inis[i]);
      // The INI's Id follows "[evtRetPF]\nId=".
      if (e.Id != inis[i].substr(14, 36)) throw std::runtime_error("event without its Id: " + e.Id);
    }
  }
};

TCenario& Cenario() {
  static TCenario c;
  return c;
}

bool Pronto(benchmark::State& state, TCenario& c) {
  if (!c.erro.empty()) {
    state.SkipWithError(("the events could not be prepared: " + c.erro).c_str());
    return false;
  }
  return true;
}

// The key and certificate as PEM for the references that cannot read the
// PFX; false when openssl cannot read it either.
bool Pem(const fs::path& APasta) {
  const std::string base = " -in '" + kPfx + "' -passin pass:" + kSenha;
  const std::string chave = "'" + (APasta / "chave.pem").string() + "'";
  const std::string cert = "'" + (APasta / "cert.pem").string() + "'";
  return Executar("openssl pkcs12" + base + " -nocerts -nodes -out " + chave + " 2>/dev/null && openssl pkcs12" +
                  base + " -nokeys -clcerts -out " + cert + " 2>/dev/null") == 0;
}

bool Xmlsec1Aceita(const fs::path& APasta, const fs::path& AArquivo) {
  return Executar("xmlsec1 --verify --trusted-pem '" + (APasta / "cert.pem").string() +
                  "' --id-attr:id evtRetPF '" + AArquivo.string() + "' >/dev/null 2>&1") == 0;
}

// A node script that prints the seconds of one pass, one run an iteration.
void MedirNode(benchmark::State& state, const std::string& ANome, const std::string& AArgumentos) {
  double total = 0;
  for (auto _ : state) {
    std::string texto;
    if (FILE* p = ::popen((std::string(VERO_NODE) + " " + AArgumentos).c_str(), "r")) {
      char buf[128];
      while (std::fgets(buf, sizeof buf, p)) texto += buf;
      if (::pclose(p) != 0) texto.clear();
    }
    if (texto.empty()) {
      state.SkipWithError("node failed");
      return;
    }
    total += std::stod(texto);
    state.SetIterationTime(std::stod(texto));
  }
  Anotar(state, ANome, total);
}

bool NodeInstalado(benchmark::State& state, const char* AModulo) {
  if (std::string(VERO_NODE).empty() || !fs::exists(std::string(VERO_BENCH_SOURCE_DIR) + "/node_modules/" + AModulo)) {
    state.SkipWithError((std::string(AModulo) + " not installed: run npm ci in bench/reinf").c_str());
    return false;
  }
  return true;
}

void BM_Reinf_IniAssinados(benchmark::State& state) {
  TCenario& c = Cenario();
  if (!Pronto(state, c)) return;
  if (!Pem(c.pasta)) {
    state.SkipWithError("openssl could not read the certificate");
    return;
  }
  double total = 0;
  for (auto _ : state) {
    const auto inicio = std::chrono::steady_clock::now();
    try {
      c.Eventos();
    } catch (const std::exception& e) {
      state.SkipWithError(e.what());
      return;
    }
    const double s = Segundos(inicio);
    total += s;
    state.SetIterationTime(s);
  }
  // The first and the last as the run left them, judged by xmlsec1.
  for (int i : {0, kEventos - 1}) {
    const fs::path f = c.pasta / ("ini-assinado-" + std::to_string(i) + ".xml");
    Gravar(f, c.Evento(i).XML());
    if (!Xmlsec1Aceita(c.pasta, f)) {
      state.SkipWithError("xmlsec1 refused a signed event");
      return;
    }
  }
  Anotar(state, "ours-ini-signed", total);
  state.SetItemsProcessed(state.iterations() * kEventos);
}
BENCHMARK(BM_Reinf_IniAssinados)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Signing alone: the unsigned texts the reference signs.
void BM_Reinf_Assinatura(benchmark::State& state) {
  TCenario& c = Cenario();
  if (!Pronto(state, c)) return;
  double total = 0;
  std::string primeiro;
  for (auto _ : state) {
    const auto inicio = std::chrono::steady_clock::now();
    for (int i = 0; i < kEventos; ++i) {
      const std::string assinado = c.Evento(i).Assinar(c.semAssinatura[i], "evtRetPF");
      if (assinado.size() < c.semAssinatura[i].size() + 1000) {
        state.SkipWithError("nothing signed");
        return;
      }
      if (i == 0) primeiro = assinado;
    }
    const double s = Segundos(inicio);
    total += s;
    state.SetIterationTime(s);
  }
  const fs::path f = c.pasta / "assinado-0.xml";
  Gravar(f, primeiro);
  if (!Pem(c.pasta) || !Xmlsec1Aceita(c.pasta, f)) {
    state.SkipWithError("xmlsec1 refused our signature");
    return;
  }
  Anotar(state, "ours-signing", total);
  state.SetItemsProcessed(state.iterations() * kEventos);
}
BENCHMARK(BM_Reinf_Assinatura)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// xml-crypto's first signed event must pass xmlsec1 as ours do, or the
// figure would not compare.
void BM_Reinf_AssinaturaXmlCrypto(benchmark::State& state) {
  TCenario& c = Cenario();
  if (!Pronto(state, c) || !NodeInstalado(state, "xml-crypto")) return;
  if (!Pem(c.pasta)) {
    state.SkipWithError("openssl could not read the certificate");
    return;
  }
  {
    std::ofstream saida(c.pasta / "eventos.txt", std::ios::binary);
    for (const auto& t : c.semAssinatura) saida << t << '\n';
  }
  const fs::path primeiro = c.pasta / "xml-crypto.xml";
  MedirNode(state, "xml-crypto-signing",
            "'" + std::string(VERO_BENCH_SOURCE_DIR) + "/bench_reinf_assinatura.js' '" +
                (c.pasta / "eventos.txt").string() + "' '" + (c.pasta / "chave.pem").string() + "' '" +
                (c.pasta / "cert.pem").string() + "' 2 '" + primeiro.string() + "'");
  if (!Xmlsec1Aceita(c.pasta, primeiro)) {
    Tempos().erase("xml-crypto-signing");
    state.SkipWithError("xmlsec1 refused xml-crypto's signature");
    return;
  }
  state.SetItemsProcessed(state.iterations() * kEventos);
}
// One run: its two passes (after the warm-up) already take most of a minute.
BENCHMARK(BM_Reinf_AssinaturaXmlCrypto)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Reinf_Validacao(benchmark::State& state) {
  TCenario& c = Cenario();
  if (!Pronto(state, c)) return;
  double total = 0;
  for (auto _ : state) {
    const auto inicio = std::chrono::steady_clock::now();
    try {
      for (int i = 0; i < kEventos; ++i) c.Evento(i).Validar(TReinfSchema::schevt4010PagtoBeneficiarioPF);
    } catch (const std::exception& e) {
      state.SkipWithError(e.what());
      return;
    }
    const double s = Segundos(inicio);
    total += s;
    state.SetIterationTime(s);
  }
  Anotar(state, "ours-schema", total);
  state.SetItemsProcessed(state.iterations() * kEventos);
}
BENCHMARK(BM_Reinf_Validacao)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// One xmllint run over the 1,000 signed files, timed from outside.
void BM_Reinf_Xmllint(benchmark::State& state) {
  TCenario& c = Cenario();
  if (!Pronto(state, c)) return;
  const fs::path dir = c.pasta / "assinados";
  fs::create_directories(dir);
  for (int i = 0; i < kEventos; ++i) Gravar(dir / ("e" + std::to_string(1000 + i) + ".xml"), c.assinados[i]);
  const std::string cmd =
      "xmllint --nonet --noout --schema '" + kEsquemaEvento + "' '" + dir.string() + "'/e*.xml 2>/dev/null";
  double total = 0;
  for (auto _ : state) {
    const auto inicio = std::chrono::steady_clock::now();
    if (Executar(cmd) != 0) {
      state.SkipWithError("xmllint refused the events");
      return;
    }
    const double s = Segundos(inicio);
    total += s;
    state.SetIterationTime(s);
  }
  Anotar(state, "xmllint-schema", total);
  state.SetItemsProcessed(state.iterations() * kEventos);
}
BENCHMARK(BM_Reinf_Xmllint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The batch answer: the hand-made answer's four events repeated to 1,000,
// each with an Id of its own (its evento Id and its inner id). The answer's
// schema stops at 50 events; the reader checks no such limit, and 1,000
// weigh its walk over the events.
constexpr int kEventosRetorno = 1000;
const std::string kRetorno =
    std::string(VERO_TESTDATA_DIR) + "/xsd-reinf/retornos/retornoLoteEventosAssincrono-v1_00_00.xml";

struct TRetorno {
  std::string texto;
  std::string erro;

  TRetorno() {
    try {
      Montar();
      erro = UmaLeitura();
    } catch (const std::exception& e) {
      erro = e.what();
    }
  }

  void Montar() {
    const std::string modelo = LerTexto(kRetorno);
    const std::string abre = "<retornoEventos>", fecha = "</retornoEventos>";
    const size_t a = modelo.find(abre), f = modelo.find(fecha);
    if (a == std::string::npos || f == std::string::npos) throw std::runtime_error("answer without its events");
    std::vector<std::string> eventos;
    for (size_t p = modelo.find("<evento ", a); p != std::string::npos && p < f; p = modelo.find("<evento ", p)) {
      const size_t fim = modelo.find("</evento>", p) + 9;
      eventos.push_back(modelo.substr(p, fim - p));
      p = fim;
    }
    if (eventos.size() != 4) throw std::runtime_error("the answer holds " + std::to_string(eventos.size()));
    texto = modelo.substr(0, a + abre.size());
    for (int i = 0; i < kEventosRetorno; ++i) {
      std::string e = eventos[static_cast<size_t>(i % 4)];
      const size_t q = e.find("Id=\"") + 4;
      const std::string antigo = e.substr(q, 36);
      char novo[40];
      std::snprintf(novo, sizeof novo, "ID10615725000000020240610143000%05d", i + 1);
      for (size_t p = e.find(antigo); p != std::string::npos; p = e.find(antigo, p + 36)) e.replace(p, 36, novo);
      texto += e;
    }
    texto += modelo.substr(f);
  }

  // One reading; what went wrong, or nothing.
  std::string UmaLeitura() const {
    retEventos::TRetEnvioLote r;
    r.Leitor.SetArquivo(texto);
    if (!r.LerXml()) return "the answer was not read";
    if (r.evento.Count() != kEventosRetorno) return "events read: " + std::to_string(r.evento.Count());
    if (r.dadosRecepcaoLote.protocoloEnvio != "2.202406.1234567") return "reception data not read";
    int totais = 0, retencoes = 0;
    for (int i = 0; i < r.evento.Count(); ++i) {
      const auto& e = *r.evento.GetItem(i);
      if (!e.evtTotal.Id.empty() && e.evtTotal.Id == e.Id && e.evtTotal.infoTotal.RPrest.vlrTotalBaseRet == 1000)
        ++totais;
      if (!e.evtRet.Id.empty() && e.evtRet.Id == e.Id) ++retencoes;
    }
    if (totais != kEventosRetorno / 4 || retencoes != kEventosRetorno / 4)
      return "totals read: " + std::to_string(totais) + ", retentions read: " + std::to_string(retencoes);
    char ultimo[40];
    std::snprintf(ultimo, sizeof ultimo, "ID10615725000000020240610143000%05d", kEventosRetorno);
    if (r.evento.GetItem(kEventosRetorno - 1)->Id != ultimo) return "the last event's Id was not read";
    return "";
  }
};

TRetorno& Retorno() {
  static TRetorno r;
  return r;
}

void BM_Reinf_RetornoLeitor(benchmark::State& state) {
  TRetorno& r = Retorno();
  if (!r.erro.empty()) {
    state.SkipWithError(r.erro.c_str());
    return;
  }
  double total = 0;
  for (auto _ : state) {
    const auto inicio = std::chrono::steady_clock::now();
    const std::string falha = r.UmaLeitura();
    const double s = Segundos(inicio);
    if (!falha.empty()) {
      state.SkipWithError(falha.c_str());
      return;
    }
    total += s;
    state.SetIterationTime(s);
  }
  Anotar(state, "ours-answer", total);
  state.counters["bytes"] = static_cast<double>(r.texto.size());
}
BENCHMARK(BM_Reinf_RetornoLeitor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Reinf_RetornoFastXmlParser(benchmark::State& state) {
  TRetorno& r = Retorno();
  if (!r.erro.empty()) {
    state.SkipWithError(r.erro.c_str());
    return;
  }
  if (!NodeInstalado(state, "fast-xml-parser")) return;
  TCenario& c = Cenario();
  std::error_code falha;
  fs::create_directories(c.pasta, falha);
  const fs::path arquivo = c.pasta / "retorno.xml";
  Gravar(arquivo, r.texto);
  MedirNode(state, "fast-xml-parser-answer",
            "'" + std::string(VERO_BENCH_SOURCE_DIR) + "/bench_reinf_retorno.js' '" + arquivo.string() + "' 3 " +
                std::to_string(kEventosRetorno));
}
BENCHMARK(BM_Reinf_RetornoFastXmlParser)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The reaches, from the passes above (run them all, unfiltered). Each pair
// is printed when both figures are there; a missing one skips the run after
// the others are printed.
void BM_Reinf_Razoes(benchmark::State& state) {
  auto& t = Tempos();
  for (auto _ : state) {
  }
  std::string faltando;
  const auto tem = [&](std::initializer_list<const char*> ANomes) {
    bool todos = true;
    for (const char* n : ANomes)
      if (!t.count(n)) {
        faltando += std::string(faltando.empty() ? "" : ", ") + n;
        todos = false;
      }
    return todos;
  };
  std::fprintf(stderr, "\n");
  if (tem({"ours-ini-signed"}))
    std::fprintf(stderr, "1000 R-4010 from INI to signed XML: ours %.1f ms (%.3f ms an event)\n",
                 t["ours-ini-signed"] * 1e3, t["ours-ini-signed"] * 1e3 / kEventos);
  const auto razao = [&](const char* ATexto, const char* ANosso, const char* ARef, const char* ARefNome,
                         double AAlcance, const char* AContador) {
    if (!tem({ANosso, ARef})) return;
    const double r = t[ANosso] / t[ARef];
    std::fprintf(stderr, "%s: ours %.1f ms, %s %.1f ms: ratio %.3f (reach %.1f)%s\n", ATexto, t[ANosso] * 1e3,
                 ARefNome, t[ARef] * 1e3, r, AAlcance, r <= AAlcance ? "" : " MISSED");
    state.counters[AContador] = r;
  };
  razao("signing the 1000", "ours-signing", "xml-crypto-signing", "xml-crypto", 0.5, "xml_crypto_ratio");
  razao("schema check of the 1000", "ours-schema", "xmllint-schema", "one xmllint --schema run", 1.2,
        "xmllint_ratio");
  razao("batch answer of 1000 events", "ours-answer", "fast-xml-parser-answer", "fast-xml-parser", 1.0,
        "fast_xml_parser_ratio");
  if (!faltando.empty()) state.SkipWithError(("no figure for " + faltando).c_str());
}
BENCHMARK(BM_Reinf_Razoes)->Iterations(1);

}  // namespace
