// 50 employer-information events read from INI text (generated, signed,
// checked against their schema and their signature verified) and their
// batch built and checked against the batch schema, beside the same work
// done by the command-line tools on the same files: xmlsec1 signing and
// verifying the 50, xmllint --schema over the 50 and over the batch (ours is
// meant to take at most a fifth of their time). Signing alone beside
// xml-crypto signing the same unsigned texts in one node process (at most
// its time). The same beside the same tools for 200 admissions and 200
// dismissals from INI text, and for one remuneration of 24 establishments
// of 200 pay items with one labour process of 100 workers (at most their
// time). The nine real batch answers read 1,000 times by our readers beside
// libxml2 only parsing them. Every figure is printed, and the ratios last.

#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/esocial/VozuZarpeSocial.h"
#include "documents/esocial/ZarpeSocialLote.h"
#include "documents/esocial/eSocialS1000.h"
#include "documents/esocial/vkesIniciais.h"
#include "documents/esocial/vkesNaoPeriodicos.h"
#include "documents/esocial/vkesPeriodicos.h"
#include "documents/esocial/webservices/vkesRetConsultaLote.h"
#include "documents/esocial/webservices/vkesRetEnvioLote.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
namespace fs = std::filesystem;

// The first set checks its list and its batch against this count. IniDoEvento pads the sequence
// number to five digits, so Ids keep one length up to 99999 events.
constexpr int kEventos = 50;
const std::string kPfx = std::string(VERO_TESTDATA_DIR) +
                         "/test-certs/nfephp-org+sped-nfe/tests/fixtures/certs/"
                         "novo_cert_cnpj_06157250000116_senha_minhasenha.pfx";
constexpr const char* kSenha = "minhasenha";
// The path constants below are built from this one while the program starts, in the order they are
// written, so it has to stay above them. The trailing slash is part of the value because file
// names are appended directly.
const std::string kEsquemas = std::string(VERO_TESTDATA_DIR) + "/xsd-esocial/";
const std::string kEsquemaEvento = kEsquemas + "v_S_01_03_00/evtInfoEmpregador-v_S_01_03_00.xsd";
const std::string kEsquemasLote = kEsquemas + "nfephp-org+sped-esocial/schemes/comunicacao/v1_5_0/";

// Only the Id and the certificate number change with i; the rest is the same text for each event.
// For i = 0 the Id ends in 00001 and nrCertif is CERT-1000, for i = 49 they are 00050 and
// CERT-1049. The Id has 36 characters, well within the buffer.
std::string IniDoEvento(int i) {
  char id[64];
  std::snprintf(id, sizeof id, "ID10615725000000020240101120000%05d", i + 1);
  return std::string("[evtInfoEmpregador]\nId=") + id +
         "\nModoLancamento=inclusao\n"
         "[ideEvento]\nprocEmi=1\nverProc=Vero 1.0\n"
         "[ideEmpregador]\ntpInsc=1\nnrInsc=06157250000116\n"
         "[idePeriodo]\niniValid=2024-01\nfimValid=2024-12\n"
         "[infoCadastro]\nclassTrib=07\nindCoop=1\nindConstr=1\nindDesFolha=1\nindOpcCP=2\nindPorte=S\n"
         "indOptRegEletron=1\ncnpjEFR=11222333000181\nindTribFolhaPisPasep=S\nindPertIRRF=S\n"
         "[dadosIsencao]\nideMinLei=Ministerio da Saude\nnrCertif=CERT-" +
         std::to_string(1000 + i) +
         "\ndtEmisCertif=10/02/2023\ndtVencCertif=09/02/2026\nnrProtRenov=PR-991\ndtProtRenov=05/01/2026\n"
         "dtDou=15/02/2023\npagDou=42\n"
         "[infoOrgInternacional]\nindAcordoIsenMulta=1\n";
}

// One schema folder as the component expects it (the layout's folder beside
// the batch's schema) and the component set to sign and check with it.
// Answers what went wrong, or nothing.
std::string Preparar(TZarpeSocial& AComponente, const fs::path& APasta) {
  // The folder only holds links, so the real schemas are neither copied nor changed, and removing
  // the folder later deletes the links and not what they point to. A relative test-data path would
  // not do: a link's target is resolved from the folder the link is in.
  const fs::path esquemas = APasta / "esquemas";
  std::error_code falha;
  fs::create_directories(esquemas, falha);
  // Each step runs only while the error code is clear. A later call that succeeds would reset the
  // code and hide the earlier failure, which is why the calls are chained and tested once at the
  // end.
  if (!falha) fs::create_directory_symlink(kEsquemas + "v_S_01_03_00", esquemas / "v_S_01_03_00", falha);
  if (!falha)
    fs::create_symlink(kEsquemasLote + loteeventos::cSchemaLoteEventos, esquemas / loteeventos::cSchemaLoteEventos,
                       falha);
  if (falha) return "the schema folder could not be made: " + falha.message();
  auto& conf = AComponente.Configuracoes();
  conf.Geral().SetSSLLib(TSSLLib::libOpenSSL);
  // The layout whose schemas the tests keep.
  conf.Geral().SetVersaoDF(TVersaoeSocial::veS01_03_00);
  conf.Geral().SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
  conf.Geral().SetIdEmpregador("06157250000116");
  conf.Geral().SetIdTransmissor("06157250000116");
  conf.Geral().SetSalvar(false);
  conf.Arquivos().SetSalvar(false);
  // path::string gives "…/esquemas" without a final separator, so it is added here.
  conf.Arquivos().SetPathSchemas(esquemas.string() + "/");
  conf.Certificados().SetArquivoPFX(kPfx);
  conf.Certificados().SetSenha(kSenha);
  return "";
}

// Seconds of one pass, averaged over the benchmark's iterations, by name.
std::map<std::string, double>& Tempos() {
  // The map outlives each benchmark function, which is how the last benchmark can compare passes
  // timed by the ones before it. The keys are plain literals: a name changed where it is timed has
  // to change in BM_eSocial_Razoes too, or its set is reported as missing.
  static std::map<std::string, double> t;
  return t;
}

// Turns the sum of the passes into the mean of one, in seconds: 1.5 s over 3 iterations is kept as
// 0.5. The test on iterations avoids dividing by zero, and a second run under the same name
// replaces the figure.
void Anotar(benchmark::State& state, const std::string& ANome, double ATotal) {
  if (state.iterations() > 0) Tempos()[ANome] = ATotal / static_cast<double>(state.iterations());
}

// Waits for the shell to finish and hands back its status, where 0 means success. A command joined
// with && gives 0 only when both parts did. Callers put paths in single quotes, so spaces are fine
// but a path must not hold a single quote itself.
int Executar(const std::string& cmd) { return std::system(cmd.c_str()); }

// Set-up shared by the benchmarks of the 50 events. The constructor leaves the events loaded in
// the component, because Lote and the signing benchmark work on them, and keeps text copies for
// the command-line tools. Failures end up in erro instead of leaving the constructor, so each
// benchmark can report them through Pronto.
struct TCenario {
  static constexpr const char* kOque = "events";
  // The process number keeps two runs at the same time out of each other's folder, which also
  // matters because Preparar fails when its links already exist.
  fs::path pasta = fs::temp_directory_path() / ("vero-bench-esocial-" + std::to_string(::getpid()));
  TZarpeSocial componente;
  std::vector<std::string> inis, assinados, semAssinatura;
  std::string lote;
  std::string erro;

  TCenario() {
    erro = Preparar(componente, pasta);
    if (!erro.empty()) return;
    for (int i = 0; i < kEventos; ++i) inis.push_back(IniDoEvento(i));
    try {
      Eventos();
      // Copies are taken while the component holds the first full load. Later timed passes empty
      // and refill the list, and the tools must still get the same texts.
      for (int i = 0; i < kEventos; ++i) assinados.push_back(S1000().GetItem(i).EvtInfoEmpregador().XMLAssinado);
      Lote();
      // The unsigned texts the references sign: the same events generated
      // again, without the signing step.
      s1000::TS1000Collection previa(&componente);
      for (int i = 0; i < kEventos; ++i) {
        auto& e = previa.New().EvtInfoEmpregador();
        e.LerArqIni(inis[i]);
        e.GerarXML();
        // The events of this loop live in a collection of their own, so the signed ones in the
        // component are left alone. The XML declaration is taken off, leaving the same bare text
        // for our signer and for xml-crypto.
        semAssinatura.push_back(vero::foundation::RemoverDeclaracaoXML(e.XML()));
      }
    } catch (const std::exception& ex) {
      erro = ex.what();
    }
  }
  // The error code overload keeps the destructor from throwing when the folder cannot be removed
  // or was never made.
  ~TCenario() {
    std::error_code e;
    fs::remove_all(pasta, e);
  }

  s1000::TS1000Collection& S1000() { return componente.Eventos().Iniciais()->S1000(); }

  // The 50 events loaded into the component from their INI texts (each
  // generated, signed and checked against its schema) and their signatures
  // verified by the same signer; throws on the first failure.
  void Eventos() {
    TEventos& eventos = componente.Eventos();
    // Emptying first makes each pass do the same work and makes the count test hold: after text i
    // the list must have exactly i + 1 events, so a text that adds none, or more than one, is
    // caught at once.
    eventos.Clear();
    for (int i = 0; i < kEventos; ++i) {
      if (!eventos.LoadFromIni(inis[i]) || S1000().Count() != i + 1) throw std::runtime_error("event not read");
      std::string msg;
      if (!componente.SSL().ValidarAssinatura(S1000().GetItem(i).EvtInfoEmpregador().XMLAssinado, msg,
                                              "evtInfoEmpregador"))
        throw std::runtime_error("signature refused: " + msg);
    }
    // The total over the whole list is compared too, so an event that landed under another type
    // would not go unnoticed.
    if (eventos.Count() != kEventos) throw std::runtime_error("events missing from the list");
  }
  // The batch of the component's events, built and checked against its
  // schema.
  void Lote() {
    // A new batch object is built each time, so nothing carries over between passes. It takes the
    // events the component holds at that moment, so Eventos must have succeeded before; after a
    // pass that stopped halfway the count test below refuses the batch.
    loteeventos::TLoteEventos l(componente);
    l.PreencherIdentificacao(componente.Configuracoes().Geral());
    l.GerarXML(1);
    if (l.Count() != kEventos) throw std::runtime_error("batch without every event");
    // Kept for BM_eSocial_XmllintLote, which checks this text with the outside tool. Each
    // successful pass replaces it.
    lote = l.XML();
  }
};

// Built at the first call and kept until the program ends. The benchmarks call it before their
// clock starts, so the set-up is in no figure, and a run filtered to other benchmarks does not pay
// for it.
TCenario& Cenario() {
  static TCenario c;
  return c;
}

// Whether a set-up is ready; else the benchmark is skipped with what went
// wrong in it.
template <class TPreparo>
bool Pronto(benchmark::State& state, const TPreparo& c) {
  // Expects of TPreparo a string erro, empty when all went well, and a static text kOque that
  // names the set in the message. The caller must return on false without entering its timing
  // loop.
  if (!c.erro.empty()) {
    state.SkipWithError((std::string("the ") + TPreparo::kOque + " could not be prepared: " + c.erro).c_str());
    return false;
  }
  return true;
}

// Uses the steady clock, so a change of the system time during a pass cannot distort the figure.
double Segundos(std::chrono::steady_clock::time_point AInicio) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - AInicio).count();
}

// One pass timed an iteration; APasso answers what went wrong, or nothing.
// A failed pass skips the benchmark and keeps no figure (false).
bool Medir(benchmark::State& state, const std::string& ANome, const std::function<std::string()>& APasso) {
  double total = 0;
  for (auto _ : state) {
    const auto inicio = std::chrono::steady_clock::now();
    const std::string falha = APasso();
    // After SkipWithError the loop has to be left explicitly, and the return does that. It also
    // passes over Anotar, so a failed pass leaves no mean behind for the ratios.
    if (!falha.empty()) {
      state.SkipWithError(falha.c_str());
      return false;
    }
    const double s = Segundos(inicio);
    total += s;
    // The benchmarks are registered with UseManualTime, so the library reports what is set here
    // and every completed iteration has to set it.
    state.SetIterationTime(s);
  }
  Anotar(state, ANome, total);
  return true;
}

// A set-up's events read, signed and checked again an iteration.
template <class TPreparo>
bool MedirEventos(benchmark::State& state, const std::string& ANome, TPreparo& c) {
  // The passes report failure by throwing while Medir wants a text, so the exception is turned
  // into one here. TPreparo needs only an Eventos method that starts from an emptied list.
  return Medir(state, ANome, [&]() -> std::string {
    try {
      c.Eventos();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  });
}

// A command timed from outside, one run an iteration.
void MedirComando(benchmark::State& state, const std::string& ANome, const std::string& cmd, const char* AErro) {
  // The figure covers the shell, the start of the process and its reading of the files besides the
  // real work. Commands therefore take all the files of a set in one run, so that the start is
  // paid once and not once per event.
  Medir(state, ANome, [&]() -> std::string { return Executar(cmd) == 0 ? "" : AErro; });
}

void Gravar(const fs::path& AArquivo, const std::string& ATexto) {
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // a command reads it. Binary mode keeps the bytes as they were signed, since a changed line end
  // could break a digest.
  std::ofstream(AArquivo, std::ios::binary) << ATexto;
}

// The files of the 50 events in a folder of their own, by one pattern.
std::string Arquivos(const fs::path& ADir, const std::vector<std::string>& ATextos) {
  fs::create_directories(ADir);
  std::string lista;
  for (size_t i = 0; i < ATextos.size(); ++i) {
    // Counting from 100 keeps the names at three digits: e100.xml to e149.xml for 50 texts, up to
    // e499.xml for 400. Names start again at e100 for each call, so two lists written to one
    // folder would overwrite each other.
    const fs::path f = ADir / ("e" + std::to_string(100 + i) + ".xml");
    Gravar(f, ATextos[i]);
    // Each name comes with a space before it, so the list can be appended straight after the last
    // option of a command.
    lista += " '" + f.string() + "'";
  }
  return lista;
}

// The key and certificate as PEM for the references that cannot read the
// PFX; empty when openssl cannot read it either.
bool Pem(const fs::path& APasta) {
  // Both openssl runs must succeed for a true answer. They leave chave.pem, the key without a
  // passphrase, and cert.pem, the signer's certificate alone, in the set-up's folder. Callers run
  // this before their timing, and a repeated call just writes the files again.
  const std::string base = " -in '" + kPfx + "' -passin pass:" + kSenha;
  const std::string chave = "'" + (APasta / "chave.pem").string() + "'";
  const std::string cert = "'" + (APasta / "cert.pem").string() + "'";
  return Executar("openssl pkcs12" + base + " -nocerts -nodes -out " + chave + " 2>/dev/null && openssl pkcs12" +
                  base + " -nokeys -clcerts -out " + cert + " 2>/dev/null") == 0;
}

void BM_eSocial_EventosAssinadosValidados(benchmark::State& state) {
  TCenario& c = Cenario();
  // The order matters: Pronto stops before a half-made set-up is used, and a failed measure
  // returns before a throughput is set for work that was not done.
  if (!Pronto(state, c) || !MedirEventos(state, "ours-events", c)) return;
  state.SetItemsProcessed(state.iterations() * kEventos);
}
BENCHMARK(BM_eSocial_EventosAssinadosValidados)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_eSocial_Lote(benchmark::State& state) {
  TCenario& c = Cenario();
  if (!Pronto(state, c)) return;
  Medir(state, "ours-batch", [&]() -> std::string {
    try {
      // Works on the events already in the component, put there by the set-up or by the last pass
      // of the events benchmark, so this figure holds the batch alone.
      c.Lote();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  });
}
BENCHMARK(BM_eSocial_Lote)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Signing alone: the unsigned texts the references sign.
void BM_eSocial_Assinatura(benchmark::State& state) {
  TCenario& c = Cenario();
  if (!Pronto(state, c)) return;
  // Calls Assinar on the loaded events with texts prepared beforehand, so reading the INI,
  // generating and schema checking stay out of the figure. The floor of 100 characters stops a
  // pass whose answers come back empty or nearly so.
  const bool medido = Medir(state, "ours-signing", [&]() -> std::string {
    for (int i = 0; i < kEventos; ++i)
      if (c.S1000().GetItem(i).EvtInfoEmpregador().Assinar(c.semAssinatura[i], "evtInfoEmpregador").size() < 100)
        return "nothing signed";
    return "";
  });
  if (medido) state.SetItemsProcessed(state.iterations() * kEventos);
}
BENCHMARK(BM_eSocial_Assinatura)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// xmlsec1 fills the same signature frames (values emptied) for all the files
// in one run; AIds are its --id-attr options for the events' elements.
void Xmlsec1Assinar(benchmark::State& state, const std::string& ANome, const fs::path& APasta,
                    const std::vector<std::string>& AAssinados, const std::string& AIds) {
  std::vector<std::string> modelos;
  // The digest and signature patterns stop at the next tag. The certificate pattern is greedy and
  // its dot does not cross a line break, so it counts on X509Data standing on one line and on one
  // signature per text. Everything else in the frame stays, so xmlsec1 signs with the same
  // algorithms and references as ours.
  const std::regex digest("<DigestValue>[^<]*</DigestValue>"), valor("<SignatureValue>[^<]*</SignatureValue>"),
      x509("<X509Data>.*</X509Data>");
  for (const auto& a : AAssinados)
    modelos.push_back(std::regex_replace(
        std::regex_replace(std::regex_replace(a, digest, "<DigestValue></DigestValue>"), valor,
                           "<SignatureValue></SignatureValue>"),
        x509, "<X509Data></X509Data>"));
  const std::string arquivos = Arquivos(APasta / "modelos", modelos);
  const std::string saida = (APasta / "xmlsec1-assinados.xml").string();
  // The option string in AIds declares the Id attribute of the event's element as an XML ID.
  // Without it xmlsec1 has no DTD to learn that from and cannot resolve the signature's reference
  // to "#ID…".
  MedirComando(state, ANome,
               "xmlsec1 --sign --pkcs12 '" + kPfx + "' --pwd " + kSenha + AIds + arquivos + " > '" + saida +
                   "' 2>/dev/null",
               "xmlsec1 could not sign the events");
  // One filled signature value per event, or the figure is of less work.
  std::ifstream lido(saida, std::ios::binary);
  // The extra parentheses around the first iterator are needed: without them the line would
  // declare a function instead of reading the file. The file holds the output of the last
  // iteration, as each run starts it afresh.
  const std::string texto((std::istreambuf_iterator<char>(lido)), std::istreambuf_iterator<char>());
  const std::regex cheio("<SignatureValue>[^<]+</SignatureValue>");
  // The pattern asks for at least one character, so a frame left empty is not counted. For the
  // first set 50 matches are expected; 49 would mean one event was not signed and the time is not
  // comparable.
  if (std::distance(std::sregex_iterator(texto.begin(), texto.end(), cheio), std::sregex_iterator()) !=
      static_cast<std::ptrdiff_t>(AAssinados.size()))
    state.SkipWithError("xmlsec1 did not sign every event");
}

void Xmlsec1Verificar(benchmark::State& state, const std::string& ANome, const fs::path& APasta,
                      const std::vector<std::string>& AAssinados, const std::string& AIds) {
  // The certificate is taken out of the PFX before the clock starts, as xmlsec1 is given it as the
  // trusted one for the check. Both this and the writing of the files stay out of the figure.
  if (!Pem(APasta)) {
    state.SkipWithError("openssl could not read the certificate");
    return;
  }
  const std::string arquivos = Arquivos(APasta / "assinados", AAssinados);
  MedirComando(state, ANome,
               "xmlsec1 --verify --trusted-pem '" + (APasta / "cert.pem").string() + "'" + AIds + arquivos +
                   " >/dev/null 2>&1",
               "xmlsec1 refused the signatures");
}

// xml-crypto prints the seconds of one pass over the texts (module loading
// and a warm-up pass left out); its first signed event must then pass
// xmlsec1 as ours do, or the figure would not compare.
void AssinarComXmlCrypto(benchmark::State& state, const std::string& ANome, const fs::path& APasta,
                         const std::vector<std::string>& ASemAssinatura, const std::string& AIdPrimeiro) {
  const std::string dir = VERO_BENCH_SOURCE_DIR;
  // Both conditions come from the build and the machine, not from the code under test, so a
  // missing node or package skips this comparison and leaves the other benchmarks to run.
  if (std::string(VERO_NODE).empty() || !fs::exists(dir + "/node_modules/xml-crypto")) {
    state.SkipWithError("xml-crypto not installed: run npm ci in bench/esocial");
    return;
  }
  if (!Pem(APasta)) {
    state.SkipWithError("openssl could not read the certificate");
    return;
  }
  {
    std::ofstream saida(APasta / "eventos.txt", std::ios::binary);
    // One text goes on each line, so an unsigned text must not hold a line break of its own. The
    // inner block closes the stream, so the file is complete before node opens it.
    for (const auto& t : ASemAssinatura) saida << t << '\n';
  }
  const std::string cmd = std::string(VERO_NODE) + " '" + dir + "/bench_esocial_assinatura.js' '" +
                          (APasta / "eventos.txt").string() + "' '" + (APasta / "chave.pem").string() + "' '" +
                          (APasta / "cert.pem").string() + "' 3 '" + (APasta / "xml-crypto.xml").string() + "'";
  double total = 0;
  for (auto _ : state) {
    std::string texto;
    // Medir is not used here because the time wanted is the one node prints, not the one seen from
    // outside, which would include starting node.
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
      char buf[128];
      while (std::fgets(buf, sizeof buf, p)) texto += buf;
      // A process that failed may still have printed something, so its output is dropped and the
      // empty text takes the failure path below.
      if (::pclose(p) != 0) texto.clear();
    }
    if (texto.empty()) {
      state.SkipWithError("node failed");
      return;
    }
    // std::stod reads the number at the start and ignores the line end after it. It throws when
    // the output does not begin with a number, so the script has to print the seconds first.
    total += std::stod(texto);
    state.SetIterationTime(std::stod(texto));
  }
  // The check comes before Anotar, so a signature xmlsec1 refuses leaves no figure for the ratio.
  // AIdPrimeiro must name the element of the first text in the list, as only that one is verified.
  if (Executar("xmlsec1 --verify --trusted-pem '" + (APasta / "cert.pem").string() + "' --id-attr:Id " +
               AIdPrimeiro + " '" + (APasta / "xml-crypto.xml").string() + "' >/dev/null 2>&1") != 0) {
    state.SkipWithError("xmlsec1 refused xml-crypto's signature");
    return;
  }
  Anotar(state, ANome, total);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(ASemAssinatura.size()));
}

void BM_eSocial_Xmlsec1Assinatura(benchmark::State& state) {
  TCenario& c = Cenario();
  if (!Pronto(state, c)) return;
  Xmlsec1Assinar(state, "xmlsec1-sign", c.pasta, c.assinados, " --id-attr:Id evtInfoEmpregador");
}
BENCHMARK(BM_eSocial_Xmlsec1Assinatura)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_eSocial_Xmlsec1Verificacao(benchmark::State& state) {
  TCenario& c = Cenario();
  if (!Pronto(state, c)) return;
  Xmlsec1Verificar(state, "xmlsec1-verify", c.pasta, c.assinados, " --id-attr:Id evtInfoEmpregador");
}
BENCHMARK(BM_eSocial_Xmlsec1Verificacao)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_eSocial_XmllintEventos(benchmark::State& state) {
  TCenario& c = Cenario();
  if (!Pronto(state, c)) return;
  // Writes the same texts under the same names as the xmlsec1 verification, so it does not matter
  // which of the two runs first or whether only one does.
  const std::string arquivos = Arquivos(c.pasta / "assinados", c.assinados);
  MedirComando(state, "xmllint-events",
               "xmllint --nonet --noout --schema '" + kEsquemaEvento + "'" + arquivos + " 2>/dev/null",
               "xmllint refused the events");
}
BENCHMARK(BM_eSocial_XmllintEventos)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_eSocial_XmllintLote(benchmark::State& state) {
  TCenario& c = Cenario();
  if (!Pronto(state, c)) return;
  const fs::path lote = c.pasta / "lote.xml";
  // The text comes from the last successful Lote, so xmllint checks a batch our own check has
  // already accepted.
  Gravar(lote, c.lote);
  MedirComando(state, "xmllint-batch",
               "xmllint --nonet --noout --schema '" + kEsquemasLote + loteeventos::cSchemaLoteEventos + "' '" +
                   lote.string() + "' 2>/dev/null",
               "xmllint refused the batch");
}
BENCHMARK(BM_eSocial_XmllintLote)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_eSocial_AssinaturaXmlCrypto(benchmark::State& state) {
  TCenario& c = Cenario();
  if (!Pronto(state, c)) return;
  AssinarComXmlCrypto(state, "xml-crypto-signing", c.pasta, c.semAssinatura, "evtInfoEmpregador");
}
BENCHMARK(BM_eSocial_AssinaturaXmlCrypto)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// 200 admissions and 200 dismissals, each the full INI of its event's tests
// with an Id of its own, loaded through the component's event list.
constexpr int kPorTipo = 200;
const std::string kEsquemaAdmissao = kEsquemas + "v_S_01_03_00/evtAdmissao-v_S_01_03_00.xsd";
const std::string kEsquemaDeslig = kEsquemas + "v_S_01_03_00/evtDeslig-v_S_01_03_00.xsd";
// Both element names are declared in one string because a single xmlsec1 run gets files of both
// kinds.
constexpr const char* kIdsTrabalhador = " --id-attr:Id evtAdmissao --id-attr:Id evtDeslig";

// A file that cannot be opened gives an empty text and no error, so callers must look for it.
// TRespostas tests for empty texts, and ComId throws because the Id is not found.
std::string LerTexto(const std::string& AArquivo) {
  std::ifstream lido(AArquivo, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(lido)), std::istreambuf_iterator<char>());
}

// The fixture's Id with its sequence number made i + 1.
std::string ComId(const std::string& AIni, int i) {
  // The line feed is part of what is searched, so a fixture saved with CRLF line ends would not
  // match. The new line has the same length as the old one: for i = 199 the last digits go from
  // 00001 to 00200.
  static const std::string kId = "Id=ID1061572500000002024010112000000001\n";
  const size_t p = AIni.find(kId);
  if (p == std::string::npos) throw std::runtime_error("fixture without its Id");
  char id[64];
  std::snprintf(id, sizeof id, "Id=ID10615725000000020240101120000%05d\n", i + 1);
  return AIni.substr(0, p) + id + AIni.substr(p + kId.size());
}

// A set-up's INI texts read into its component's emptied list, each
// signature verified by the same signer as it comes; throws on the first
// failure.
template <class TPreparo>
void LerVerificando(TPreparo& c) {
  // TPreparo must offer componente, inis, Evento(i) and a static Elemento(i). Evento(i) has to
  // lead to the event that inis[i] has just added, so the order of the texts and the indexing of
  // Evento must change together.
  TEventos& eventos = c.componente.Eventos();
  eventos.Clear();
  for (int i = 0; i < static_cast<int>(c.inis.size()); ++i) {
    if (!eventos.LoadFromIni(c.inis[i])) throw std::runtime_error("event not read");
    std::string msg;
    if (!c.componente.SSL().ValidarAssinatura(c.Evento(i).XMLAssinado, msg, TPreparo::Elemento(i)))
      throw std::runtime_error(std::string("signature refused: ") + msg);
  }
}

// The same kind of set-up for the 400 worker events, in two lists of the component that Evento
// presents as one numbered range. Its folder has a name of its own, so it can exist beside the
// other set-ups in the same process.
struct TTrabalhadores {
  static constexpr const char* kOque = "worker events";
  fs::path pasta = fs::temp_directory_path() / ("vero-bench-esocial-trab-" + std::to_string(::getpid()));
  TZarpeSocial componente;
  // Admissions first, then dismissals, in every list.
  std::vector<std::string> inis, assinados, semAssinatura;
  std::string erro;

  TTrabalhadores() {
    erro = Preparar(componente, pasta);
    if (!erro.empty()) return;
    try {
      const std::string admissao = LerTexto(std::string(VERO_BENCH_SOURCE_DIR) + "/s2200.ini");
      const std::string deslig = LerTexto(std::string(VERO_BENCH_SOURCE_DIR) + "/s2299.ini");
      for (int i = 0; i < kPorTipo; ++i) inis.push_back(ComId(admissao, i));
      for (int i = 0; i < kPorTipo; ++i) inis.push_back(ComId(deslig, i));
      Eventos();
      // The signed texts are copied out in a loop of their own first, because the next loop
      // generates again on these very event objects instead of on a separate collection.
      for (int i = 0; i < 2 * kPorTipo; ++i) assinados.push_back(Evento(i).XMLAssinado);
      // The unsigned texts the references sign: each event generated again
      // without the signing step.
      for (int i = 0; i < 2 * kPorTipo; ++i) {
        Evento(i).GerarXML();
        semAssinatura.push_back(vero::foundation::RemoverDeclaracaoXML(Evento(i).XML()));
      }
    } catch (const std::exception& ex) {
      erro = ex.what();
    }
  }
  ~TTrabalhadores() {
    std::error_code e;
    fs::remove_all(pasta, e);
  }

  TNaoPeriodicos& Lista() { return *componente.Eventos().NaoPeriodicos(); }
  TeSocialEvento& Evento(int i) {
    // Indexes 0 to 199 are admissions and 200 to 399 dismissals, so 250 is dismissal 50. Elemento
    // splits the range at the same point, and the two must agree or a signature would be checked
    // under the wrong element name.
    if (i < kPorTipo) return Lista().S2200().GetItem(i).EvtAdmissao();
    return Lista().S2299().GetItem(i - kPorTipo).EvtDeslig();
  }
  static const char* Elemento(int i) { return i < kPorTipo ? "evtAdmissao" : "evtDeslig"; }

  // The 400 read into the component (each generated, signed and checked
  // against its schema) and their signatures verified; throws on the first
  // failure.
  void Eventos() {
    LerVerificando(*this);
    TEventos& eventos = componente.Eventos();
    // The lists are counted one by one as well as together: 200 and 200 must make 400, so a
    // surplus in one cannot make up for a gap in the other.
    if (Lista().S2200().Count() != kPorTipo || Lista().S2299().Count() != kPorTipo ||
        eventos.Count() != 2 * kPorTipo)
      throw std::runtime_error("events missing from the list");
  }
};

TTrabalhadores& Trabalhadores() {
  static TTrabalhadores c;
  return c;
}

void BM_eSocial_TrabalhadorAssinadosValidados(benchmark::State& state) {
  TTrabalhadores& c = Trabalhadores();
  if (!Pronto(state, c) || !MedirEventos(state, "ours-worker-events", c)) return;
  state.SetItemsProcessed(state.iterations() * 2 * kPorTipo);
}
BENCHMARK(BM_eSocial_TrabalhadorAssinadosValidados)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_eSocial_TrabalhadorAssinatura(benchmark::State& state) {
  TTrabalhadores& c = Trabalhadores();
  if (!Pronto(state, c)) return;
  const bool medido = Medir(state, "ours-worker-signing", [&]() -> std::string {
    // Needs all 400 events to be in the component, as left by the set-up or the last pass of the
    // events benchmark. The text and the element name are picked by the same index.
    for (int i = 0; i < 2 * kPorTipo; ++i)
      if (c.Evento(i).Assinar(c.semAssinatura[i], TTrabalhadores::Elemento(i)).size() < 100) return "nothing signed";
    return "";
  });
  if (medido) state.SetItemsProcessed(state.iterations() * 2 * kPorTipo);
}
BENCHMARK(BM_eSocial_TrabalhadorAssinatura)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_eSocial_TrabalhadorXmlsec1Assinatura(benchmark::State& state) {
  TTrabalhadores& c = Trabalhadores();
  if (!Pronto(state, c)) return;
  Xmlsec1Assinar(state, "xmlsec1-worker-sign", c.pasta, c.assinados, kIdsTrabalhador);
}
BENCHMARK(BM_eSocial_TrabalhadorXmlsec1Assinatura)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_eSocial_TrabalhadorXmlsec1Verificacao(benchmark::State& state) {
  TTrabalhadores& c = Trabalhadores();
  if (!Pronto(state, c)) return;
  Xmlsec1Verificar(state, "xmlsec1-worker-verify", c.pasta, c.assinados, kIdsTrabalhador);
}
BENCHMARK(BM_eSocial_TrabalhadorXmlsec1Verificacao)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// One xmllint run per schema, each over its 200 files.
void BM_eSocial_TrabalhadorXmllint(benchmark::State& state) {
  TTrabalhadores& c = Trabalhadores();
  if (!Pronto(state, c)) return;
  const std::vector<std::string> admissoes(c.assinados.begin(), c.assinados.begin() + kPorTipo);
  const std::vector<std::string> desligs(c.assinados.begin() + kPorTipo, c.assinados.end());
  // Two folders are needed, since both lists would be written as e100.xml to e299.xml and the
  // second would replace the first.
  const std::string a = Arquivos(c.pasta / "admissoes", admissoes), d = Arquivos(c.pasta / "desligamentos", desligs);
  MedirComando(state, "xmllint-worker-events",
               "xmllint --nonet --noout --schema '" + kEsquemaAdmissao + "'" + a + " 2>/dev/null && " +
                   "xmllint --nonet --noout --schema '" + kEsquemaDeslig + "'" + d + " 2>/dev/null",
               "xmllint refused the worker events");
}
BENCHMARK(BM_eSocial_TrabalhadorXmllint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_eSocial_TrabalhadorXmlCrypto(benchmark::State& state) {
  TTrabalhadores& c = Trabalhadores();
  if (!Pronto(state, c)) return;
  // The unsigned texts start with the admissions, so the first signed text, the one verified
  // afterwards, has evtAdmissao as its element.
  AssinarComXmlCrypto(state, "xml-crypto-worker-signing", c.pasta, c.semAssinatura, "evtAdmissao");
}
BENCHMARK(BM_eSocial_TrabalhadorXmlCrypto)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// One remuneration at the layout's bounds (24 establishments of 200 pay
// items each) and one labour process of 100 workers, both from INI text
// made here, beside the same tools on the same two files.
constexpr int kEstabelecimentos = 24;
// With 24 establishments this makes 4,800 pay items. IniRemuneracao numbers them with three
// digits, so both counts must stay below 1,000 for the section names to keep their width.
constexpr int kItensPorEstab = 200;
constexpr int kTrabalhadoresProc = 100;
const std::string kEsquemaRemun = kEsquemas + "v_S_01_03_00/evtRemun-v_S_01_03_00.xsd";
const std::string kEsquemaContProc = kEsquemas + "v_S_01_03_00/evtContProc-v_S_01_03_00.xsd";
constexpr const char* kIdsFolha = " --id-attr:Id evtRemun --id-attr:Id evtContProc";

std::string ComZeros(int n, int digitos) {
  // Pads on the left and never cuts: (7, 3) gives "007" and (1234, 3) stays "1234". The maximum
  // with 0 matters in the second case, where the difference is negative and would turn into a huge
  // size. n must not be negative.
  const std::string s = std::to_string(n);
  return std::string(static_cast<size_t>(std::max(0, digitos - static_cast<int>(s.size()))), '0') + s;
}

// A CPF with its check digits, from a nine-digit base.
std::string CpfValido(int ABase) {
  // The base must be from 0 to 999999999, as a tenth digit would shift the weights. They run from
  // n + 1 down to 2, and a remainder of 10 counts as 0. For 123456789 the first sum is 210, and
  // 2100 mod 11 is 10, so 0; the second is 255, and 2550 mod 11 is 9. The result is 12345678909.
  std::string d = ComZeros(ABase, 9);
  for (int n = 9; n <= 10; ++n) {
    int soma = 0;
    for (int i = 0; i < n; ++i) soma += (d[i] - '0') * (n + 1 - i);
    const int r = soma * 10 % 11;
    d += static_cast<char>('0' + (r == 10 ? 0 : r));
  }
  return d;
}

// A CNPJ of the employer's root with the branch and its check digits.
std::string CnpjFilial(int AFilial) {
  std::string d = "06157250" + ComZeros(AFilial, 4);
  // One table serves both digits: the first skips its leading 6 and uses twelve weights, the
  // second uses all thirteen. For branch 1 the sums are 153 and 126, with remainders 10 and 5, so
  // the digits are 1 and 6 and the result is 06157250000116, the employer's own number. Remainders
  // 0 and 1 give the digit 0.
  static const int pesos[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  for (int n = 12; n <= 13; ++n) {
    int soma = 0;
    for (int i = 0; i < n; ++i) soma += (d[i] - '0') * pesos[i + 13 - n];
    const int r = soma % 11;
    d += static_cast<char>('0' + (r < 2 ? 0 : 11 - r));
  }
  return d;
}

std::string IniRemuneracao() {
  std::string ini =
      "[evtRemun]\nId=ID1061572500000002024010112000000001\nSequencial=1\n"
      "[ideEvento]\nindRetif=1\nindApuracao=1\nperApur=2024-01\nindGuia=1\nprocEmi=1\nverProc=Vero 1.0\n"
      "[ideEmpregador]\ntpInsc=1\nnrInsc=06157250000116\n"
      "[ideTrabalhador]\ncpfTrab=12345678909\n"
      "[dmDev001]\nideDmDev=DM1\ncodCateg=101\n";
  for (int e = 1; e <= kEstabelecimentos; ++e) {
    // Section numbers carry the path to their parent, beginning with the 001 of dmDev001.
    // Establishment 2 is [ideEstabLot001002], its remuneration [remunPerApur0010021] and its item
    // 7 [itensRemun0010021007], with the amount 107,02. The item sections have to extend the
    // number of the remuneration above them.
    const std::string ce = "001" + ComZeros(e, 3);
    ini += "[ideEstabLot" + ce + "]\ntpInsc=1\nnrInsc=" + CnpjFilial(e) + "\ncodLotacao=LOT" + ComZeros(e, 2) +
           "\nqtdDiasAv=" + std::to_string(e % 7) + "\n[remunPerApur" + ce + "1]\nmatricula=MAT-" +
           ComZeros(e, 3) + "\nindSimples=2\n";
    for (int i = 1; i <= kItensPorEstab; ++i)
      ini += "[itensRemun" + ce + "1" + ComZeros(i, 3) + "]\ncodRubr=R" + ComZeros(i, 4) +
             "\nideTabRubr=TAB1\nqtdRubr=1\nfatorRubr=1\nvrRubr=" + std::to_string(100 + i) + "," +
             ComZeros(e, 2) + "\nindApurIR=1\n";
  }
  return ini;
}

// Every group of the labour-process event's tests, for one worker: {T}
// is the worker's counter, {CPF} its number.
constexpr const char* kTrabalhadorProc = R"([ideTrab{T}]
cpfTrab={CPF}
[calcTrib{T}001]
perRef=2023-01
vrBcCpMensal=3500,25
vrBcCp13=291.69
vrRendIRRF=10
vrRendIRRF13=11
[infoCRContrib{T}00101]
tpCR=113851
vrCR=700.05
[infoCRIRRF{T}01]
tpCR=593656
vrCR=150.10
vrCR13=10.5
[infoIR{T}011]
vrRendTrib=1.234,56
vrRendMoleGrave=100
vrRendMoleGrave13=50
descIsenNTrib=Indenização
vrPrevOficial13=5
[rendISen0561{T}011]
vlrAbonoPec=100
[infoRRA{T}01]
descRRA=Ação trabalhista
qtdMesesRRA=12
vlrDespCustas=300,5
vlrDespAdvogados=1000
[ideAdv{T}0101]
tpInsc=1
nrInsc=11222333000181
vlrAdv=1000
[ideAdv{T}0102]
tpInsc=2
nrInsc=12345678909
vlrAdv=0
[dedDepen{T}01001]
tpRend=11
cpfDep=98765432100
vlrDeducao=189,59
[penAlim{T}0101]
tpRend=11
cpfDep=98765432100
vlrPensao=500
[infoProcRet{T}0101]
tpProcRet=2
nrProcRet=00012342024501000001
codSusp=12345678901234
[infoValores{T}01011]
indApuracao=1
vlrNRetido=20
vlrDepJud=0
[dedSusp{T}0101101]
indTpDeducao=5
vlrDedSusp=30
[benefPen{T}010110101]
cpfDep=98765432100
vlrDepenSusp=30
[infoIRComplem{T}]
dtLaudo=10/01/2020
[infoDep{T}001]
cpfDep=98765432100
dtNascto=01/05/2010
nome=João
depIRRF=S
tpDep=99
descrDep=Sobrinho
)";

std::string Trocar(std::string ATexto, const std::string& ADe, const std::string& APara) {
  // The search goes on behind the inserted text, so a replacement that contains the pattern is not
  // replaced again. ADe must not be empty, as an empty pattern is found everywhere and the loop
  // would not end.
  for (size_t p = ATexto.find(ADe); p != std::string::npos; p = ATexto.find(ADe, p + APara.size()))
    ATexto.replace(p, ADe.size(), APara);
  return ATexto;
}

// The template's groups are repeated for each worker with a four-digit counter, so worker 1 opens
// with [ideTrab0001] and its groups extend that number. The bases 17 apart give each worker a
// different CPF; the first base, 123456017, becomes 12345601787.
std::string IniProcesso() {
  std::string ini =
      "[evtContProc]\nId=ID1061572500000002024010112000000002\nSequencial=2\n"
      "[ideEvento]\nindRetif=1\nprocEmi=1\nverProc=Vero 1.0\n"
      "[ideEmpregador]\ntpInsc=1\nnrInsc=06157250000116\n"
      "[ideProc]\nnrProcTrab=000123420245010\nperApurPgto=2024-03\nideSeqProc=5\nobs=Acordo\n";
  for (int t = 1; t <= kTrabalhadoresProc; ++t)
    ini += Trocar(Trocar(kTrabalhadorProc, "{T}", ComZeros(t, 4)), "{CPF}", CpfValido(123456000 + 17 * t));
  return ini;
}

size_t Ocorrencias(const std::string& ATexto, const std::string& ATrecho) {
  size_t n = 0;
  // Moves on by one character after each match, so overlapping matches would count too. The
  // fragments used here cannot overlap themselves.
  for (size_t p = ATexto.find(ATrecho); p != std::string::npos; p = ATexto.find(ATrecho, p + 1)) ++n;
  return n;
}

// The set-up of the two large events. It keeps no unsigned texts, as no xml-crypto comparison is
// made for them, and it has just one event in each of two lists, so Evento reads item 0 of either.
struct TFolha {
  static constexpr const char* kOque = "payroll events";
  fs::path pasta = fs::temp_directory_path() / ("vero-bench-esocial-folha-" + std::to_string(::getpid()));
  TZarpeSocial componente;
  // The remuneration, then the labour process, in every list.
  std::vector<std::string> inis, assinados;
  std::string erro;

  TFolha() {
    erro = Preparar(componente, pasta);
    if (!erro.empty()) return;
    try {
      inis = {IniRemuneracao(), IniProcesso()};
      Eventos();
      assinados = {Evento(0).XMLAssinado, Evento(1).XMLAssinado};
      // Eventos counts what the model read from the INI; this counts what reached the signed XML,
      // where 4,800 items and 100 workers must appear. The closing bracket and the trailing space
      // in the fragments keep longer element names that begin alike, and closing tags, out of the
      // count.
      if (Ocorrencias(assinados[0], "<itensRemun>") != kEstabelecimentos * kItensPorEstab ||
          Ocorrencias(assinados[1], "<ideTrab ") != kTrabalhadoresProc)
        throw std::runtime_error("the signed texts lack groups the models hold");
    } catch (const std::exception& ex) {
      erro = ex.what();
    }
  }
  ~TFolha() {
    std::error_code e;
    fs::remove_all(pasta, e);
  }

  TeSocialEvento& Evento(int i) {
    if (i == 0) return componente.Eventos().Periodicos()->S1200().GetItem(0).EvtRemun();
    return componente.Eventos().NaoPeriodicos()->S2501().GetItem(0).EvtContProc();
  }
  static const char* Elemento(int i) { return i == 0 ? "evtRemun" : "evtContProc"; }

  // Both read into the component (each generated, signed and checked
  // against its schema) and their signatures verified; throws on the first
  // failure, or when a list came out short of its full size.
  void Eventos() {
    LerVerificando(*this);
    TEventos& eventos = componente.Eventos();
    if (eventos.Count() != 2) throw std::runtime_error("events missing from the list");
    auto& remun = eventos.Periodicos()->S1200().GetItem(0).EvtRemun();
    auto& estabs = remun.dmDev.Items(0).infoPerApur().ideEstabLot;
    // The items are looked up only when the count is right, since the last establishment, index
    // 23, would not exist in a shorter list. Only that one's items are counted here; the
    // constructor's count over the signed text covers the others.
    if (estabs.Count() != kEstabelecimentos ||
        estabs.Items(kEstabelecimentos - 1).remunPerApur.Items(0).itensRemun.Count() != kItensPorEstab)
      throw std::runtime_error("remuneration short of its pay items");
    if (eventos.NaoPeriodicos()->S2501().GetItem(0).EvtContProc().ideTrab.Count() != kTrabalhadoresProc)
      throw std::runtime_error("labour process short of its workers");
  }
};

TFolha& Folha() {
  static TFolha c;
  return c;
}

void BM_eSocial_FolhaAssinadosValidados(benchmark::State& state) {
  TFolha& c = Folha();
  if (!Pronto(state, c) || !MedirEventos(state, "ours-payroll", c)) return;
  // The combined size of the two signed texts, reported beside the time because two events say
  // little about how much was processed.
  state.counters["bytes"] = static_cast<double>(c.assinados[0].size() + c.assinados[1].size());
}
BENCHMARK(BM_eSocial_FolhaAssinadosValidados)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_eSocial_FolhaXmlsec1Assinatura(benchmark::State& state) {
  TFolha& c = Folha();
  if (!Pronto(state, c)) return;
  Xmlsec1Assinar(state, "xmlsec1-payroll-sign", c.pasta, c.assinados, kIdsFolha);
}
BENCHMARK(BM_eSocial_FolhaXmlsec1Assinatura)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_eSocial_FolhaXmlsec1Verificacao(benchmark::State& state) {
  TFolha& c = Folha();
  if (!Pronto(state, c)) return;
  Xmlsec1Verificar(state, "xmlsec1-payroll-verify", c.pasta, c.assinados, kIdsFolha);
}
BENCHMARK(BM_eSocial_FolhaXmlsec1Verificacao)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_eSocial_FolhaXmllint(benchmark::State& state) {
  TFolha& c = Folha();
  if (!Pronto(state, c)) return;
  // Each event has a schema of its own, so the two files are named one by one and xmllint runs
  // once for each. The second run starts only if the first accepts its file, and the time covers
  // both.
  const fs::path remun = c.pasta / "remun.xml", proc = c.pasta / "contproc.xml";
  Gravar(remun, c.assinados[0]);
  Gravar(proc, c.assinados[1]);
  MedirComando(state, "xmllint-payroll",
               "xmllint --nonet --noout --schema '" + kEsquemaRemun + "' '" + remun.string() + "' 2>/dev/null && " +
                   "xmllint --nonet --noout --schema '" + kEsquemaContProc + "' '" + proc.string() +
                   "' 2>/dev/null",
               "xmllint refused the payroll events");
}
BENCHMARK(BM_eSocial_FolhaXmllint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The nine real batch answers (one of sending, eight of processing, four
// of these with totalizers) read 1,000 times by our answer readers, beside
// libxml2 only parsing and freeing the same texts as many times.
constexpr int kLeituras = 1000;
const std::string kRespostas = std::string(VERO_TESTDATA_DIR) +
                               "/xsd-esocial/tst-labs+esocial/src/esocial-jt-service/src/test/resources/"
                               "xml-esocial-gov/";
// The totalizers the nine hold between them.
constexpr int kTotalizadores = 6;

// Holds the answers as texts in memory, so neither our readers nor libxml2 has file reading in its
// figure. One trial reading in the constructor proves that the set can be read before anything is
// timed.
struct TRespostas {
  std::string envio;
  std::vector<std::string> processamento;
  std::string erro;

  TRespostas() {
    envio = LerTexto(kRespostas + "retorno-envio/sucesso.xml");
    for (const char* a : {"aguardando-processamento.xml", "com-erros-processamento.xml", "resposta-invalida.xml",
                          "sem-erros-processamento.xml", "s5001-1servidor.xml", "s5001-2servidores.xml",
                          "s5002-1servidor.xml", "s5011-e-s5012.xml"}) {
      processamento.push_back(LerTexto(kRespostas + "retorno-processamento/" + a));
      // A missing file shows up as an empty text. The trial reading below runs only when all nine
      // are there, so its message does not replace the name of a missing file.
      if (processamento.back().empty()) erro = std::string(a) + " not found";
    }
    if (envio.empty()) erro = "sucesso.xml not found";
    if (erro.empty()) erro = UmaLeitura();
  }

  // One reading of the nine; what went wrong, or nothing.
  std::string UmaLeitura() const {
    retorno::TRetEnvioLote r;
    r.Leitor().SetArquivo(envio);
    if (!r.LerXml() || r.dadosRecLote.protocoloEnvio.empty()) return "the sending answer was not read";
    int totalizadores = 0;
    for (const std::string& t : processamento) {
      retorno::TRetConsultaLote c;
      c.Leitor().SetArquivo(t);
      if (!c.LerXml() || c.Status.cdResposta == 0) return "a processing answer was not read";
      // Walks each returned event and the totalizers under it, counting those that hold an event.
      // Checking the total of 6 shows that the readers went down to the deepest groups, and the
      // walk is part of the time measured.
      for (int e = 0; e < c.RetEventos.Count(); ++e)
        for (int i = 0; i < c.RetEventos.GetItem(e)->tot.Count(); ++i)
          if (c.RetEventos.GetItem(e)->tot.GetItem(i)->Evento) ++totalizadores;
    }
    if (totalizadores != kTotalizadores) return "totalizers read: " + std::to_string(totalizadores);
    return "";
  }
};

TRespostas& Respostas() {
  static TRespostas r;
  return r;
}

void BM_eSocial_RespostasLeitor(benchmark::State& state) {
  TRespostas& r = Respostas();
  if (!r.erro.empty()) {
    state.SkipWithError(r.erro.c_str());
    return;
  }
  const bool medido = Medir(state, "ours-answers", [&]() -> std::string {
    for (int n = 0; n < kLeituras; ++n) {
      std::string falha = r.UmaLeitura();
      if (!falha.empty()) return falha;
    }
    return "";
  });
  // The 9 is the one sending answer plus the eight of processing, so a pass counts 9,000 texts.
  if (medido) state.SetItemsProcessed(state.iterations() * kLeituras * 9);
}
BENCHMARK(BM_eSocial_RespostasLeitor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_eSocial_RespostasLibxml2(benchmark::State& state) {
  TRespostas& r = Respostas();
  if (!r.erro.empty()) {
    state.SkipWithError(r.erro.c_str());
    return;
  }
  // Pointers are enough because the set-up is static and its texts do not change after it is
  // built. Each pass then reads the same memory as our readers do, without copies.
  std::vector<const std::string*> textos{&r.envio};
  for (const std::string& t : r.processamento) textos.push_back(&t);
  const bool medido = Medir(state, "libxml2-answers", [&]() -> std::string {
    for (int n = 0; n < kLeituras; ++n)
      for (const std::string* t : textos) {
        // Each document is freed before the next is parsed, so memory does not build up over 9,000
        // parses in a pass. The name "r.xml" only labels the document for messages and no such
        // file is read.
        xmlDocPtr doc = xmlReadMemory(t->data(), static_cast<int>(t->size()), "r.xml", nullptr, XML_PARSE_NONET);
        if (doc == nullptr) return "libxml2 could not parse an answer";
        xmlFreeDoc(doc);
      }
    return "";
  });
  if (medido) state.SetItemsProcessed(state.iterations() * kLeituras * static_cast<int64_t>(textos.size()));
}
BENCHMARK(BM_eSocial_RespostasLibxml2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The reaches, from the passes above (run them all, unfiltered). Each set
// is printed when its figures are all there; a missing one skips the run
// after the others are printed.
void BM_eSocial_Razoes(benchmark::State& state) {
  auto& t = Tempos();
  // The empty loop is there because the library expects a benchmark to run its iterations. The
  // work comes after it and is not timed.
  for (auto _ : state) {
  }
  std::string faltando;
  // Goes through all the names even after one is missing, so the final message lists every gap. It
  // uses count because the index operator would create a missing entry as 0, and for the same
  // reason t[...] is read only inside a branch this has approved.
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
  if (tem({"ours-events", "ours-batch", "ours-signing", "xmlsec1-sign", "xmlsec1-verify", "xmllint-events",
           "xmllint-batch", "xml-crypto-signing"})) {
    // Our side is reading, signing and checking plus the batch, and the tools' side is the sum of
    // four separate runs. Below 1 ours is faster: 120 ms against 800 ms would print 0.150, within
    // the reach of 0.2. The reaches are only printed, and no ratio makes the run fail.
    const double nosso = t["ours-events"] + t["ours-batch"];
    const double ferramentas = t["xmlsec1-sign"] + t["xmlsec1-verify"] + t["xmllint-events"] + t["xmllint-batch"];
    std::fprintf(stderr,
                 "50 events + batch: ours %.1f ms, xmlsec1 + xmllint %.1f ms (sign %.1f, verify %.1f, "
                 "schema %.1f, batch %.1f): ratio %.3f (reach 0.2)\n"
                 "signing the 50: ours %.1f ms, xml-crypto %.1f ms: ratio %.3f (reach 1)\n",
                 nosso * 1e3, ferramentas * 1e3, t["xmlsec1-sign"] * 1e3, t["xmlsec1-verify"] * 1e3,
                 t["xmllint-events"] * 1e3, t["xmllint-batch"] * 1e3, nosso / ferramentas, t["ours-signing"] * 1e3,
                 t["xml-crypto-signing"] * 1e3, t["ours-signing"] / t["xml-crypto-signing"]);
    state.counters["tools_ratio"] = nosso / ferramentas;
    state.counters["xml_crypto_ratio"] = t["ours-signing"] / t["xml-crypto-signing"];
  }
  if (tem({"ours-worker-events", "ours-worker-signing", "xmlsec1-worker-sign", "xmlsec1-worker-verify",
           "xmllint-worker-events", "xml-crypto-worker-signing"})) {
    const double nossoTrab = t["ours-worker-events"];
    const double ferramentasTrab =
        t["xmlsec1-worker-sign"] + t["xmlsec1-worker-verify"] + t["xmllint-worker-events"];
    std::fprintf(stderr,
                 "200 S-2200 + 200 S-2299: ours %.1f ms, xmlsec1 + xmllint %.1f ms (sign %.1f, verify %.1f, "
                 "schema %.1f): ratio %.3f (reach 0.2)\n"
                 "signing the 400: ours %.1f ms, xml-crypto %.1f ms: ratio %.3f (reach 1)\n",
                 nossoTrab * 1e3, ferramentasTrab * 1e3, t["xmlsec1-worker-sign"] * 1e3,
                 t["xmlsec1-worker-verify"] * 1e3, t["xmllint-worker-events"] * 1e3, nossoTrab / ferramentasTrab,
                 t["ours-worker-signing"] * 1e3, t["xml-crypto-worker-signing"] * 1e3,
                 t["ours-worker-signing"] / t["xml-crypto-worker-signing"]);
    state.counters["worker_tools_ratio"] = nossoTrab / ferramentasTrab;
    state.counters["worker_xml_crypto_ratio"] = t["ours-worker-signing"] / t["xml-crypto-worker-signing"];
  }
  // No signing line here, since the two payroll events are not signed by xml-crypto. The reach is
  // 1, so equal time is still within it.
  if (tem({"ours-payroll", "xmlsec1-payroll-sign", "xmlsec1-payroll-verify", "xmllint-payroll"})) {
    const double nossoFolha = t["ours-payroll"];
    const double ferramentasFolha =
        t["xmlsec1-payroll-sign"] + t["xmlsec1-payroll-verify"] + t["xmllint-payroll"];
    std::fprintf(stderr,
                 "S-1200 of 24 x 200 + S-2501 of 100: ours %.1f ms, xmlsec1 + xmllint %.1f ms (sign %.1f, "
                 "verify %.1f, schema %.1f): ratio %.3f (reach 1)\n",
                 nossoFolha * 1e3, ferramentasFolha * 1e3, t["xmlsec1-payroll-sign"] * 1e3,
                 t["xmlsec1-payroll-verify"] * 1e3, t["xmllint-payroll"] * 1e3, nossoFolha / ferramentasFolha);
    state.counters["payroll_tools_ratio"] = nossoFolha / ferramentasFolha;
  }
  // The two sides do unequal work: ours reads the answers into objects and counts totalizers,
  // while libxml2 only parses and frees. The line therefore prints a ratio with no reach beside
  // it.
  if (tem({"ours-answers", "libxml2-answers"})) {
    std::fprintf(stderr, "9 real answers x 1000: ours %.1f ms, libxml2 parsing only %.1f ms: ratio %.3f\n",
                 t["ours-answers"] * 1e3, t["libxml2-answers"] * 1e3, t["ours-answers"] / t["libxml2-answers"]);
    state.counters["answers_libxml2_ratio"] = t["ours-answers"] / t["libxml2-answers"];
  }
  // Comes last so that the sets that are complete have already been printed when a filtered or
  // failed run leaves others without figures.
  if (!faltando.empty()) state.SkipWithError(("no figure for " + faltando).c_str());
}
// Must stay the last registration, as the library runs benchmarks in the order they are registered
// and this one needs the figures of all the others.
BENCHMARK(BM_eSocial_Razoes)->Iterations(1);

}  // namespace
