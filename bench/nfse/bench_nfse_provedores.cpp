// 1,000 batches of one RPS through a provider unit of each client shape
// (header and message as CDATA, escaped, SOAP 1.2, RPC encoded, the message
// in the operation element, the message as the body itself, a namespace
// per message, JSON and REST bodies, a WS-Security header, a token, an own
// API on the national DPS, CDATA chosen by a city parameter): each batch
// built, signed where the unit signs, wrapped, "sent" to the component's
// transmit hook, which gives the system's answer back, and that answer read
// into the response. Beside it, in the same case, xml-crypto signs the same
// unsigned messages at the same elements and fast-xml-parser parses the
// same answers; the row prints our time, node's and their ratio (ours is
// meant to stay at or under half node's).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "CertificadoBench.h"
#include "ReferenciaNode.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXUsernameToken.h"
#include "documents/nfse/VozuNFSeXWebserviceBase.h"
#include "documents/nfse/VozuNFSeXWebserviceTabela.h"
#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/nfse/providers/VozuNFSeXProvider.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuBase64.h"

namespace {

using namespace vero::documents::nfse;
namespace fs = std::filesystem;

// Measures whole exchanges with municipal systems, and pieces of them, beside npm packages doing
// comparable work. A table entry describes a client shape; a scenario turns it into a made-up city
// in a temporary services INI, obtains the provider and answers each transmission from memory.
// Cases first check that one exchange works, write node's input files, then time our loop and run
// the script. The counters give both times and their ratio. Other cases build batches, multipart
// bodies or security headers without reading an answer.
constexpr int kLotes = 1000;
const std::string kNsAbrasf1 = "http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd";

// Reads the whole file byte for byte; a file that cannot be opened gives an empty string, not an
// error.
std::string Ler(const std::string& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}
std::string Fixture(const std::string& rel) { return Ler(std::string(VERO_TESTDATA_DIR) + "/nfse-wsdl/" + rel); }
// Prepares a fixture for embedding: an XML declaration may stand only at the very start of a
// document, so it must go before the text is placed inside an envelope. Line breaks are trimmed
// only at the end.
std::string SemDeclaracao(std::string t) {
  if (t.rfind("<?xml", 0) == 0) t.erase(0, t.find("?>") + 2);
  while (!t.empty() && (t.back() == '\n' || t.back() == '\r')) t.pop_back();
  return t;
}
// Wraps the body in a SOAP 1.1 envelope. The text is inserted as it stands, so the caller decides
// whether a document goes in as elements or, through Escapar, as character data.
std::string Envelope11(const std::string& corpo) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/"
         "envelope/\"><soap:Body>" + corpo + "</soap:Body></soap:Envelope>";
}
// As Envelope11, but with the SOAP 1.2 namespace, the one thing that tells the two versions apart
// here.
std::string Envelope12(const std::string& corpo) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/"
         "soap-envelope\"><soap:Body>" + corpo + "</soap:Body></soap:Envelope>";
}
// Works character by character on the source, so the ampersand of an entity just written is never
// escaped again. Quotes stay as they are, which is enough for element content but not for an
// attribute value.
std::string Escapar(const std::string& t) {
  std::string r;
  for (char c : t) r += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string(1, c);
  return r;
}

// One client shape: the provider of a made-up city, its services-INI
// lines, and the system's answer to the batch.
struct TForma {
  // The row's label in the report. The next two fields go into the services INI and decide which
  // provider unit the component picks.
  const char* nome;
  const char* provedor;
  const char* versao;
  // Appended as it stands to the city's INI section, so each entry must end with its own line
  // break.
  std::string linhas;
  // A function and not a ready text, so a fixture is read only when its shape is run and not while
  // the table is being initialised.
  std::function<std::string()> resposta;
  std::function<void(TVozuNFSeX&)> preparo = {};  // what a run before the batches leaves
};

// The position in this table is the benchmark's argument. The registration takes its range from
// the table's size, so a shape added here is run without touching anything else.
const TForma kFormas[] = {
    {"CDATA (BHISS)", "BHISS", "1.00", "ProNameSpace=urn:vero:bhiss\r\n",
     [] {
       // The answer document travels as escaped text inside the result element, so the reply step
       // has to unescape it and parse a second document.
       return Envelope11("<RecepcionarLoteRpsResponse xmlns=\"urn:vero:bhiss\"><outputXML>" +
                         Escapar(SemDeclaracao(Fixture("bhiss/RecepcionarLoteRps.xml"))) +
                         "</outputXML></RecepcionarLoteRpsResponse>");
     }},
    {"escaped (GestaoISS)", "GestaoISS", "2.02", "",
     [] {
       return Envelope11("<RecepcionarLoteRpsResponse xmlns=\"http://nfse.abrasf.org.br\"><outputXML>" +
                         Escapar(SemDeclaracao(Fixture("abrasf202/RecepcionarLoteRps.xml"))) +
                         "</outputXML></RecepcionarLoteRpsResponse>");
     }},
    {"SOAP 1.2 (ISSCuritiba)", "ISSCuritiba", "1.00", "",
     [] {
       // The result element typed as the answer itself: its children.
       std::string f = SemDeclaracao(Fixture("abrasf100/RecepcionarLoteRps.xml"));
       // Drops the root's start tag, up to the first closing bracket. The declaration must already
       // be gone, or the cut would end there and leave the root in place.
       f = f.substr(f.find('>') + 1);
       // Drops the root's end tag, the last one in the text, so that only the root's children are
       // left to sit directly in the result element.
       f = f.substr(0, f.rfind("</"));
       return Envelope12("<RecepcionarLoteRpsResponse xmlns=\"http://www.e-governeapps2.com.br/\">"
                         "<RecepcionarLoteRpsResult>" + f + "</RecepcionarLoteRpsResult></RecepcionarLoteRpsResponse>");
     }},
    {"RPC encoded (NFSeBrasil)", "NFSeBrasil", "1.00", "",
     [] {
       return Envelope11("<ns1:tm_lote_rps_service.importarLoteRPSResponse xmlns:ns1=\"urn:loterpswsdl\"><return>" +
                         Escapar(SemDeclaracao(Fixture("nfsebrasil/tm_lote_rps_service.importarLoteRPS.xml"))) +
                         "</return></ns1:tm_lote_rps_service.importarLoteRPSResponse>");
     }},
    {"message in the operation (geNFe)", "geNFe", "1.00", "",
     [] {
       // The answer goes in as elements, not as escaped text, so it is parsed together with its
       // envelope.
       return Envelope11("<RecepcionarLoteRPSResponse><outputXML>" +
                         SemDeclaracao(Fixture("abrasf100/RecepcionarLoteRps.xml")) +
                         "</outputXML></RecepcionarLoteRPSResponse>");
     }},
    {"message as the body (EloTech)", "EloTech", "2.03", "",
     [] { return Envelope11(SemDeclaracao(Fixture("elotech/EnviarLoteRps.xml"))); }},
    {"namespace per message (Giss)", "Giss", "2.04", "",
     [] {
       return Envelope11("<nfse:RecepcionarLoteRpsResponse xmlns:nfse=\"http://nfse.abrasf.org.br\"><outputXML>" +
                         Escapar(SemDeclaracao(Fixture("giss/RecepcionarLoteRps.xml"))) +
                         "</outputXML></nfse:RecepcionarLoteRpsResponse>");
     }},
    {"SOAP 1.2 and CDATA (Fisco)", "Fisco", "2.03", "",
     [] {
       return Envelope12("<recepcionarLoteRpsResponse xmlns=\"http://nfse.abrasf.org.br\"><recepcionarLoteRpsResult>" +
                         Escapar(SemDeclaracao(Fixture("fisco/recepcionarLoteRps.xml"))) +
                         "</recepcionarLoteRpsResult></recepcionarLoteRpsResponse>");
     }},
    {"JSON over REST (HM2)", "HM2", "2.03", "",
     [] { return Ler(std::string(VERO_TESTDATA_DIR) + "/nfse-rest/hm2/RecepcionarLoteRps.json"); }},
    {"WS-Security UsernameToken (SSInformatica)", "SSInformatica", "2.03", "",
     [] {
       return Envelope11("<nfse:RecepcionarLoteRpsResponse xmlns:nfse=\"http://nfse.abrasf.org.br\"><outputXML>" +
                         Escapar(SemDeclaracao(Fixture("ssinformatica/RecepcionarLoteRps.xml"))) +
                         "</outputXML></nfse:RecepcionarLoteRpsResponse>");
     }},
    // After the token request: every request carries its token.
    {"REST with a token (PublicSoft)", "PublicSoft", "2.03", "",
     [] { return Ler(std::string(VERO_TESTDATA_DIR) + "/nfse-rest/publicsoft/RecepcionarLoteRps.xml"); },
     [](TVozuNFSeX& n) { n.WebService().GerarToken.Token = "TokenEmitido9"; }},
    {"own API on the national DPS (Fiorilli)", "Fiorilli", "1.00", "Params=APIPropria:\r\n",
     [] { return Envelope11(SemDeclaracao(Fixture("fiorilli_api/recepcionarLoteDps.xml"))); }},
    {"CDATA by city parameter (SigCorp)", "SigCorp", "2.03", "ProNameSpace=urn:sigcorp:teste:ws\r\n",
     [] {
       // The namespace repeats the one set by ProNameSpace in this entry's INI lines; if one is
       // changed, the other must follow.
       return Envelope11("<RecepcionarLoteRpsResponse xmlns=\"urn:sigcorp:teste:ws\"><RecepcionarLoteRpsResult>" +
                         Escapar(SemDeclaracao(Fixture("sigcorp/RecepcionarLoteRps.xml"))) +
                         "</RecepcionarLoteRpsResult></RecepcionarLoteRpsResponse>");
     }},
};

// A city ready to use: its INI file, a configured component and a hook that replies with the
// prepared answer. The folder is named by process id alone, so two scenarios alive at once would
// share it and the first destroyed would delete the other's files. Each case builds just one.
struct TCenario {
  explicit TCenario(const TForma& f) : forma(f), pasta(fs::temp_directory_path() /
                                                       ("vero-bench-nfse-prov-" + std::to_string(::getpid()))) {
    fs::create_directories(pasta);
    // The section name is the city code set further down, which is how the component finds this
    // entry. The stream is a temporary, closed at the end of the statement, so the file is
    // complete before its path is configured.
    std::ofstream(pasta / "servicos.ini") << "[3000001]\r\nNome=Cidade Teste\r\nUF=PR\r\nProvedor=" << f.provedor
                                          << "\r\nVersao=" << f.versao
                                          << "\r\nProRecepcionar=https://127.0.0.1/nfse\r\n" << f.linhas;
    // Built once here, so reading and escaping the fixture never falls inside a timed loop.
    resposta = f.resposta();
    vero::bench::ConfigurarComponenteNFSe(nfse);
    auto& conf = nfse.Configuracoes();
    // The INI path is set before the city code, so the made-up city can be looked up when its code
    // arrives.
    conf.Arquivos().SetIniServicos((pasta / "servicos.ini").string());
    conf.Geral().Emitente().CNPJ = "06157250000116";
    conf.Geral().Emitente().InscMun = "123456";
    conf.Geral().SetCodigoMunicipio(3000001);
    conf.Geral().Emitente().WSUser = "usuario";
    // Runs after the settings and before the provider is fetched; entries that need nothing leave
    // the function empty, hence the test.
    if (f.preparo) f.preparo(nfse);
    // Gives null when there is no provider or it is of another class, so each case checks this
    // pointer before using it.
    provedor = dynamic_cast<TVozuNFSeXProvider*>(nfse.Provider());
    // Schema validation is turned off ahead of the first message, so its cost is not part of our
    // time.
    if (provedor != nullptr) provedor->GetConfigSchemas().Validar = false;
    // Fills in the reply itself, with status 200 and no internal error, whatever was sent. It
    // captures this, so the scenario must stay at the same address for as long as the component
    // may transmit.
    nfse.OnTransmit = [this](const std::string&, const std::string&, const std::string&, const std::string&,
                             std::string& retorno, int32_t& http, int32_t& interno) {
      retorno = resposta;
      http = 200;
      interno = 0;
    };
  }
  ~TCenario() {
    // The error code keeps the removal from throwing, which inside a destructor would end the
    // program.
    std::error_code e;
    fs::remove_all(pasta, e);
  }
  // Clearing first keeps the batch at exactly one RPS; without it each call would send one more
  // than the call before.
  void Nota(int i) {
    nfse.NotasFiscais().Clear();
    Preencher(nfse.NotasFiscais().New().NFSe(), i);
  }
  // Replaces the list with AQuantas notes numbered from 1, for cases whose batch holds many RPS.
  void Notas(int AQuantas) {
    nfse.NotasFiscais().Clear();
    for (int i = 0; i < AQuantas; ++i) Preencher(nfse.NotasFiscais().New().NFSe(), i);
  }
  // Fills a note from i alone, so the same index gives the same message data in every pass. For i
  // = 61 the RPS is 62, issued at 10:01:30, with a service value of 1061.
  static void Preencher(TNFSe& n, int i) {
    n.IdentificacaoRps.Numero = std::to_string(i + 1);
    n.IdentificacaoRps.Serie = "A1";
    n.IdentificacaoRps.Tipo = TTipoRPS::trRPS;
    // Date and time of day are encoded apart and added into one value; the remainder keeps the
    // minute between 0 and 59.
    n.DataEmissao = vero::rtl::EncodeDate(2026, 12, 1) + vero::rtl::EncodeTime(10, i % 60, 30, 0);
    n.Competencia = vero::rtl::EncodeDate(2026, 12, 1);
    n.NaturezaOperacao = TnfseNaturezaOperacao::no1;
    n.OptanteSimplesNacional = TnfseSimNao::snNao;
    n.IncentivadorCultural = TnfseSimNao::snNao;
    TDadosServico& s = n.Servico;
    s.ItemListaServico = "1.07";
    s.CodigoTributacaoMunicipio = "0107";
    s.CodigoCnae = "6201501";
    s.Discriminacao = "Suporte tecnico, chamado " + std::to_string(i);
    s.CodigoMunicipio = "3000001";
    // The city appears as text in some fields and as a number in others; all of them must name the
    // section written to the services INI.
    s.MunicipioIncidencia = 3000001;
    s.ExigibilidadeISS = TnfseExigibilidadeISS::exiExigivel;
    s.Valores.ValorServicos = 1000 + i;
    s.Valores.IssRetido = TnfseIssRetido::stNormal;
    s.Valores.ValorIss = 50;
    s.Valores.BaseCalculo = 1000 + i;
    s.Valores.Aliquota = 5;
    s.Valores.ValorLiquidoNfse = 1000 + i;
    n.Prestador.IdentificacaoPrestador.CNPJCPF = "06157250000116";
    n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "123456";
    TDadosTomador& t = n.Tomador;
    t.IdentificacaoTomador.CNPJCPF = "44555666000199";
    t.RazaoSocial = "Cliente " + std::to_string(i);
    t.Endereco.Endereco = "Rua das Flores";
    t.Endereco.Numero = "10";
    t.Endereco.Bairro = "Centro";
    t.Endereco.CodigoMunicipio = "3000001";
    t.Endereco.UF = "PR";
    t.Endereco.CEP = "80000000";
    t.Endereco.CodigoPais = 1058;
  }
  // One batch through the unit; false when its run ended with an error.
  bool Lote(int i) {
    // The note is replaced before the call because Emite takes its content from the component's
    // list, not from an argument.
    Nota(i);
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.ModoEnvio = TmodoEnvio::meLoteAssincrono;
    // Batch and RPS carry the same number, i + 1, so a message can be traced back to its index.
    e.Lote = std::to_string(i + 1);
    // Builds, signs where the unit does, sends through the hook and reads the answer, all into the
    // response that e refers to. The message sent stays available in its XmlEnvio until a later
    // run.
    provedor->Emite();
    return e.Sucesso;
  }
  // Joins code and description of each error for a skip message; empty when there are none. It
  // looks at the Emite response only, so it says nothing about GerarLote or about queries.
  std::string Erros() {
    std::string t;
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    for (int i = 0; i < e.Erros().Count(); ++i) t += e.Erros()[i]->Codigo + " " + e.Erros()[i]->Descricao + "; ";
    return t;
  }

  // A reference, not a copy: the shape must outlive the scenario, as the table entries do and as a
  // local shape does when declared first.
  const TForma& forma;
  fs::path pasta;
  std::string resposta;
  TVozuNFSeX nfse;
  // Points to the component's own provider and is not deleted here; it is valid only while nfse
  // exists.
  TVozuNFSeXProvider* provedor = nullptr;
};

// The Ids a signed message's signatures refer to, in document order (in a
// JSON body the quotes are escaped).
std::vector<std::string> Referencias(const std::string& xml) {
  // Collects plain references first and then those with escaped quotes. A message of one kind
  // therefore yields its Ids in the order they appear.
  std::vector<std::string> ids;
  for (const std::string marca : {"URI=\"#", "URI=\\\"#"}) {
    for (size_t p = xml.find(marca); p != std::string::npos; p = xml.find(marca, p + 1)) {
      // Skips the marker, so the number sign is not part of the Id.
      const size_t inicio = p + marca.size();
      // The Id ends at a quote or, in a JSON body, at the backslash before it. A reference to
      // #lote1 gives lote1 in both forms.
      const size_t fim = xml.find_first_of("\"\\", inicio);
      ids.push_back(xml.substr(inicio, fim - inicio));
    }
  }
  return ids;
}

// Runs the signing and parsing script on the prepared files and returns the seconds it prints. A
// failed key extraction or an empty output gives -1, which the caller tells from a time by its
// sign.
double Node(const TCenario& c, const fs::path& mensagens, const fs::path& respostas) {
  const fs::path chave = c.pasta / "chave.pem", cert = c.pasta / "cert.pem";
  if (!vero::bench::ExtrairPemNFSe(chave.string(), cert.string())) return -1;
  const std::string cmd = std::string(VERO_NODE) + " '" + VERO_BENCH_SOURCE_DIR + "/bench_nfse_provedores.js' '" +
                          mensagens.string() + "' '" + (c.pasta / "ids.txt").string() + "' '" + respostas.string() +
                          "' '" + chave.string() + "' '" +
                          cert.string() + "'";
  const std::string texto = vero::bench::SaidaDe(cmd);
  // Reads the number at the start of the output and ignores what follows it, such as the line
  // break.
  return texto.empty() ? -1 : std::stod(texto);
}

void BM_NFSe_ProvedorPorForma(benchmark::State& state) {
  // The argument is a position in kFormas, kept within the table by the registered range.
  const TForma& forma = kFormas[state.range(0)];
  state.SetLabel(forma.nome);
  const std::string dir = VERO_BENCH_SOURCE_DIR;
  if (std::string(VERO_NODE).empty() || !fs::exists(dir + "/node_modules/xml-crypto") ||
      !fs::exists(dir + "/node_modules/fast-xml-parser")) {
    state.SkipWithError("xml-crypto or fast-xml-parser not installed: run npm ci in bench/nfse");
    return;
  }
  // Created after the check for the packages, so a case that will be skipped writes no files.
  TCenario c(forma);
  if (c.provedor == nullptr) {
    state.SkipWithError("no provider for the city");
    return;
  }
  // The batch must be read as received, or the case measures nothing.
  if (!c.Lote(0)) {
    state.SkipWithError(("the answer was not read: " + c.Erros()).c_str());
    return;
  }
  // What node signs: the same messages unsigned, at the elements ours signs.
  TConfigAssinar& assinar = c.provedor->GetConfigAssinar();
  // The settings are reached through a reference, so the reset below changes the live provider;
  // this copy is what puts them back.
  const TConfigAssinar guardado = assinar;
  // Must be read before the settings are reset: the last message is still the signed one from the
  // trial batch, and an unsigned message would yield no references.
  const std::vector<std::string> ids = Referencias(c.nfse.WebService().Emite.XmlEnvio());
  // Default settings ask for no signature, so the batches that follow leave their messages
  // unsigned.
  assinar = TConfigAssinar();
  {
    std::ofstream saida(c.pasta / "mensagens.txt", std::ios::binary);
    std::ofstream resp(c.pasta / "respostas.txt", std::ios::binary);
    for (int i = 0; i < kLotes; ++i) {
      // Only the message built matters in this loop, so the outcome is not looked at.
      c.Lote(i);
      std::string m = c.nfse.WebService().Emite.XmlEnvio();
      // The files hold one message per line, so a break inside a message would split it in two for
      // the script.
      for (char& ch : m)
        if (ch == '\n' || ch == '\r') ch = ' ';
      saida << m << '\n';
      // The answer is repeated for each message, so node parses as many answers as our side does.
      resp << c.resposta << '\n';
    }
  }
  // Signing has to be back before the Ids are collected and before the clock starts; otherwise our
  // side would be timed without its signatures.
  assinar = guardado;
  // Each message's own Ids, as the signed run names them.
  {
    std::ofstream ref(c.pasta / "ids.txt", std::ios::binary);
    for (int i = 0; i < kLotes; ++i) {
      // Builds each batch again, this time signed, to learn its Ids. Line k of this file belongs
      // to line k of the messages, and a unit that signs nothing leaves the line empty.
      c.Lote(i);
      for (const std::string& id : Referencias(c.nfse.WebService().Emite.XmlEnvio())) ref << id << ' ';
      ref << '\n';
    }
  }
  double node = 0, nosso = 0;
  for (auto _ : state) {
    const auto inicio = std::chrono::steady_clock::now();
    bool ok = true;
    // The call stands before the flag on purpose: the other way round, the first failure would
    // short-circuit the remaining batches and they would not run.
    for (int i = 0; i < kLotes; ++i) ok = c.Lote(i) && ok;
    nosso = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    if (!ok) {
      state.SkipWithError(("a batch failed: " + c.Erros()).c_str());
      return;
    }
    // Our time alone is the row's time. The script runs after this measurement has ended and
    // reaches the report only through the counters.
    state.SetIterationTime(nosso);
    node = Node(c, c.pasta / "mensagens.txt", c.pasta / "respostas.txt");
    // Zero is refused along with -1, since the value is the divisor of the ratio below.
    if (node <= 0) {
      state.SkipWithError("node failed");
      return;
    }
  }
  // Counted on the trial batch; it tells rows dominated by signing from rows that only build and
  // parse.
  state.counters["assinaturas_por_lote"] = static_cast<double>(ids.size());
  state.counters["nosso_s"] = nosso;
  state.counters["npm_s"] = node;
  // Our time over node's: 0.5 means we took half as long, and a value above 1 means node was
  // faster.
  state.counters["nosso/npm"] = nosso / node;
  state.SetItemsProcessed(state.iterations() * kLotes);
}
// The range includes both ends, hence the minus one: 13 shapes give arguments 0 to 12. One
// iteration is enough, as it already covers 1,000 batches and a full node run.
BENCHMARK(BM_NFSe_ProvedorPorForma)
    ->DenseRange(0, static_cast<int>(std::size(kFormas)) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);


// An Equiplano batch of 50 RPS built and signed (one signature over the
// whole message), 20 times, beside xml-crypto signing the same unsigned
// batch 20 times; each side counts its fastest of three passes.
void BM_NFSe_EquiplanoLote50(benchmark::State& state) {
  // One pass handles 20 batches of 50 RPS, that is 1,000 RPS but only 20 signatures, because each
  // batch is signed as a whole.
  constexpr int kRps = 50, kLotes = 20, kPasses = 3;
  const std::string dir = VERO_BENCH_SOURCE_DIR;
  if (std::string(VERO_NODE).empty() || !fs::exists(dir + "/node_modules/xml-crypto")) {
    state.SkipWithError("xml-crypto not installed: run npm ci in bench/nfse");
    return;
  }
  // Declared before the scenario, which keeps a reference to it, so it is destroyed after it.
  const TForma forma{"Equiplano", "Equiplano", "1.00", "Params=CodigoCidade:77\r\n", [] { return std::string(); }};
  TCenario c(forma);
  if (c.provedor == nullptr) {
    state.SkipWithError("no Equiplano provider for the city");
    return;
  }
  // Loaded once: the lambda below builds every batch from these same 50 notes, so filling them is
  // not timed.
  c.Notas(kRps);
  TNFSeEmiteResponse& g = c.nfse.WebService().GerarLote;
  // Builds the batch with or without its signature and restores the flag afterwards, so one call
  // does not affect the next. Success means that the response lists no errors; nothing is sent or
  // read back here.
  const auto lote = [&](bool AAssinar) {
    TConfigAssinar& a = c.provedor->GetConfigAssinar();
    const bool antes = a.LoteRps;
    a.LoteRps = AAssinar;
    g.ModoEnvio = TmodoEnvio::meLoteAssincrono;
    g.Lote = "77";
    c.provedor->GerarLote();
    a.LoteRps = antes;
    return g.Erros().Count() == 0;
  };
  // The unsigned build comes first, because its message must be written out for node before the
  // signed build replaces it in the same response.
  if (!lote(false)) {
    state.SkipWithError("the batch was not built");
    return;
  }
  {
    std::string m = g.XmlEnvio();
    for (char& ch : m)
      if (ch == '\n' || ch == '\r') ch = ' ';
    std::ofstream f(c.pasta / "lotes.txt", std::ios::binary);
    // The same message fills 20 lines, so node signs as many batches per pass as our side.
    for (int i = 0; i < kLotes; ++i) f << m << '\n';
  }
  // An empty error list does not show that a signature was made, so the message itself is searched
  // for one.
  if (!lote(true) || g.XmlEnvio().find("<SignatureValue>") == std::string::npos) {
    state.SkipWithError("the batch was not signed");
    return;
  }
  const fs::path chave = c.pasta / "chave.pem", cert = c.pasta / "cert.pem";
  if (!vero::bench::ExtrairPemNFSe(chave.string(), cert.string())) {
    state.SkipWithError("no key");
    return;
  }
  double nosso = 0, node = 0;
  for (auto _ : state) {
    bool ok = true;
    // The value is the fastest of three passes, each covering all 20 batches; the flag gathers
    // failures from every pass, not just from the fastest.
    nosso = vero::bench::MelhorDe(kPasses, [&] {
      for (int i = 0; i < kLotes; ++i) ok = lote(true) && ok;
    });
    if (!ok) {
      state.SkipWithError("a batch failed");
      return;
    }
    state.SetIterationTime(nosso);
    // The number of passes is handed over too, so both sides choose their best from the same
    // count.
    const std::string t = vero::bench::SaidaDe(std::string(VERO_NODE) + " '" + dir + "/bench_nfse_lote_xmlcrypto.js' '" +
                                (c.pasta / "lotes.txt").string() + "' '" + chave.string() + "' '" + cert.string() +
                                "' " + std::to_string(kPasses));
    if (t.empty()) {
      state.SkipWithError("node failed");
      return;
    }
    node = std::stod(t);
  }
  state.counters["nosso_s"] = nosso;
  state.counters["npm_s"] = node;
  state.counters["nosso/npm"] = nosso / node;
  state.SetItemsProcessed(state.iterations() * kLotes);
}
BENCHMARK(BM_NFSe_EquiplanoLote50)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// 10,000 CTA multipart bodies (the form of its client: a boundary of its
// own each, the message as the one file part) beside the form-data package
// making the same bodies (the first checked byte for byte); each side
// counts its fastest of three passes.
void BM_NFSe_CTAMultipart(benchmark::State& state) {
  // Both sides build one body per boundary, so 10,000 bodies make a pass.
  constexpr int kCorpos = 10000, kPasses = 3;
  const std::string dir = VERO_BENCH_SOURCE_DIR;
  if (std::string(VERO_NODE).empty() || !fs::exists(dir + "/node_modules/form-data")) {
    state.SkipWithError("form-data not installed: run npm ci in bench/nfse");
    return;
  }
  const fs::path pasta = fs::temp_directory_path() / ("vero-bench-nfse-cta-" + std::to_string(::getpid()));
  fs::create_directories(pasta);
  std::string mensagem = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><tbnfd>";
  for (int i = 0; i < 5; ++i)
    mensagem += "<nfd><numeronfd>" + std::to_string(100 + i) +
                "</numeronfd><codseriedocumento>7</codseriedocumento><codnaturezaoperacao>511</codnaturezaoperacao>"
                "<codigocidade>3</codigocidade><datahoraemissao>01/12/2026 10:20:30</datahoraemissao>"
                "<razaotomador>Cliente Exemplo Ltda</razaotomador><cnpjtomador>44555666000199</cnpjtomador>"
                "<tbfatura><fatura><numfatura>1</numfatura><vencimentofatura>10/12/2026</vencimentofatura>"
                "<valorfatura>1000,00</valorfatura></fatura></tbfatura><tbservico><servico><quantidade>1</quantidade>"
                "<descricao>Suporte tecnico, chamado " + std::to_string(i) + "</descricao><codatividade>0107</codatividade>"
                "<valorunitario>1000,00</valorunitario><aliquota>5</aliquota><impostoretido>False</impostoretido>"
                "</servico></tbservico></nfd>";
  mensagem += "</tbnfd>";
  const std::string nome = "20261201102030-lote-env.xml";
  // The fixed seed gives the same boundaries in every run, so results can be compared between
  // runs.
  std::mt19937_64 sorte(20261231);
  std::vector<std::string> boundaries(kCorpos);
  {
    std::ofstream f(pasta / "boundaries.txt", std::ios::binary);
    // Room for the 16 hexadecimal digits of a 64-bit number and the terminating zero.
    char hex[17];
    for (std::string& b : boundaries) {
      // Padding with zeros gives every boundary the same length, so the bodies are all of one size
      // as well.
      std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(sorte()));
      b = std::string("----=_Part_3_") + hex;
      f << b << '\n';
    }
    std::ofstream(pasta / "mensagem.xml", std::ios::binary) << mensagem;
    // Our body for the first boundary, the one on the first line of the list, so the script can
    // make the same body and compare.
    std::ofstream(pasta / "nosso.bin", std::ios::binary) << FormularioArquivo(boundaries[0], nome, mensagem);
  }
  double nosso = 0, node = 0;
  size_t bytes = 0;
  for (auto _ : state) {
    nosso = vero::bench::MelhorDe(kPasses, [&] {
      // The sum runs over all three passes and is used only to keep the work from being optimised
      // away; it is not reported.
      for (const std::string& b : boundaries) bytes += FormularioArquivo(b, nome, mensagem).size();
    });
    state.SetIterationTime(nosso);
    const std::string t = vero::bench::SaidaDe(std::string(VERO_NODE) + " '" + dir + "/bench_nfse_formdata.js' '" +
                                (pasta / "boundaries.txt").string() + "' '" + (pasta / "mensagem.xml").string() +
                                "' '" + nome + "' '" + (pasta / "nosso.bin").string() + "' " +
                                std::to_string(kPasses));
    if (t.empty()) {
      state.SkipWithError("node failed (or made another body)");
      // Leaves the loop and not the function, so the folder is still removed below.
      break;
    }
    node = std::stod(t);
  }
  std::error_code e;
  fs::remove_all(pasta, e);
  benchmark::DoNotOptimize(bytes);
  state.counters["nosso_s"] = nosso;
  state.counters["npm_s"] = node;
  // After a failed run node is still 0, and the test avoids dividing by it.
  state.counters["nosso/npm"] = node > 0 ? nosso / node : 0;
  state.SetItemsProcessed(state.iterations() * kCorpos);
}
BENCHMARK(BM_NFSe_CTAMultipart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// 10,000 WS-Security headers of the SSInformatica client, each with its
// own nonce, creation time and digest Id, beside node making the same with
// the wsse package's UsernameToken (the two agree byte for byte on the
// same nonces and times, checked before the clock).
void BM_NFSe_UsernameToken(benchmark::State& state) {
  // Each iteration makes this many headers on each side, and the count is passed to the script.
  constexpr int kCabecalhos = 10000;
  const std::string dir = VERO_BENCH_SOURCE_DIR;
  if (std::string(VERO_NODE).empty() || !fs::exists(dir + "/node_modules/wsse")) {
    state.SkipWithError("wsse not installed: run npm ci in bench/nfse");
    return;
  }
  // Taken from the provider's own definition, so the header measured is the one its client
  // describes.
  const TUsernameToken* token = kDefinicaoSSInformatica203.Operacoes->UsernameToken;
  TVozuNFSeX nfse;
  auto& emitente = nfse.Configuracoes().Geral().Emitente();
  emitente.CNPJ = "11222333000181";
  emitente.WSUser = "usuario";
  nfse.Configuracoes().WebServices().SetUF("SP");
  // Ends in a blank so that the mode and its arguments can be appended: conferir compares headers,
  // tempo times them.
  const std::string node = std::string(VERO_NODE) + " '" + dir + "/bench_nfse_wsse.mjs' ";
  // The same nonces and times through both.
  const fs::path pares = fs::temp_directory_path() / ("vero-bench-wsse-" + std::to_string(::getpid()) + ".txt");
  std::string esperado;
  {
    std::ofstream f(pares);
    for (int i = 0; i < 50; ++i) {
      // Nonce and time are fixed here and passed to both sides, because headers with values of
      // their own could never be equal. The remainder keeps the day between 10 and 29, valid in
      // December.
      TValoresToken v{"usuario", vero::foundation::EncodeBase64("11222333000181"), NovoNonceToken(),
                      "2026-12-" + std::to_string(10 + i % 20) + "T10:11:12-03:00"};
      // One pair per line, separated by a tab, in the order in which the script's headers must
      // come back.
      f << v.Nonce << '\t' << v.Criado << '\n';
      // Our headers are gathered as one text, each closed by a line break, because node's whole
      // output is compared at once.
      esperado += CabecalhoUsernameToken(*token, v) + "\n";
    }
  }
  const std::string deNode = vero::bench::SaidaDe(node + "conferir usuario 11222333000181 '" + pares.string() + "'");
  // Removed before the comparison, so the file is gone whether or not the headers agree.
  fs::remove(pares);
  if (deNode != esperado) {
    state.SkipWithError("node's headers are not ours");
    return;
  }
  double nosso = 0, npm = 0;
  size_t bytes = 0;
  for (auto _ : state) {
    const auto inicio = std::chrono::steady_clock::now();
    // Unlike the comparison above, this call makes a new nonce and time for each header, so their
    // cost counts in our time.
    for (int i = 0; i < kCabecalhos; ++i) bytes += CabecalhosUsernameToken(&nfse, token).Enviado.size();
    nosso = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    state.SetIterationTime(nosso);
    const std::string t = vero::bench::SaidaDe(node + "tempo usuario 11222333000181 " + std::to_string(kCabecalhos));
    if (t.empty()) {
      state.SkipWithError("node failed");
      return;
    }
    npm = std::stod(t);
  }
  benchmark::DoNotOptimize(bytes);
  state.counters["nosso_s"] = nosso;
  state.counters["npm_s"] = npm;
  state.counters["nosso/npm"] = nosso / npm;
  state.SetItemsProcessed(state.iterations() * kCabecalhos);
}
BENCHMARK(BM_NFSe_UsernameToken)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// 10,000 replies to the RPS query of each multi-generation system shape,
// each through the system's clean-up chain and its reply step (the note
// read into the response and loaded), "sent" through the component's
// transmit hook after the query's unsigned message is built; beside it node parses the same replies with
// fast-xml-parser (the answer document escaped in the result element
// parsed again). The row prints our time, node's and their ratio.
const TForma kRespostas[] = {
    {"escaped in return (Betha 2.02)", "Betha", "2.02", "",
     [] {
       return Envelope11("<ns:ConsultarNfsePorRpsResponse xmlns:ns=\"http://www.betha.com.br/e-nota-contribuinte-ws\">"
                         "<return>" + Escapar(SemDeclaracao(Fixture("betha202/ConsultarNfsePorRps.xml"))) +
                         "</return></ns:ConsultarNfsePorRpsResponse>");
     }},
    {"XML in the response (ISSNet 2.04)", "ISSNet", "2.04", "",
     [] {
       // This system returns its document as elements of the response, so there is no second,
       // escaped document to parse.
       return Envelope11("<ConsultarNfsePorRpsResponse xmlns=\"http://www.abrasf.org.br/nfse.xsd\">" +
                         SemDeclaracao(Fixture("issnet204/ConsultarNfsePorRps.xml")) +
                         "</ConsultarNfsePorRpsResponse>");
     }},
    {"escaped in return (DBSeller 2.04)", "DBSeller", "2.04", "ProNameSpace=urn:vero:dbseller\r\n",
     [] {
       return Envelope11("<e:ConsultarNfsePorRpsResponse xmlns:e=\"urn:vero:dbseller\"><return>" +
                         Escapar(SemDeclaracao(Fixture("dbseller204/ConsultarNfsePorRps.xml"))) +
                         "</return></e:ConsultarNfsePorRpsResponse>");
     }},
    {"escaped in return (SilTecnologia 2.03)", "SilTecnologia", "2.03", "",
     [] {
       return Envelope11("<ns:consultarNfsePorRpsResponse xmlns:ns=\"http://ws.nfse.siltecnologia\"><return>" +
                         Escapar(SemDeclaracao(Fixture("siltecnologia203/consultarNfsePorRps.xml"))) +
                         "</return></ns:consultarNfsePorRpsResponse>");
     }},
};

// 10,000 escaped-in-SOAP answers to the RPS query of own-layout systems,
// each through its clean-up and reply step, beside fast-xml-parser parsing
// them as above; each with the number its note holds.
const struct TRespostaPropria {
  // The same description as in the other tables, so the same measuring function serves these
  // systems too.
  TForma forma;
  // The note number held by the fixture. It is checked on every reply, so one that was accepted
  // but wrongly read does not count as a result.
  const char* numero;
} kRespostasProprias[] = {
    {{"escaped in return (Equiplano)", "Equiplano", "1.00", "Params=CodigoCidade:77\r\n",
      [] {
        // The fixture is escaped whole, declaration included; as character data the declaration is
        // allowed inside the envelope.
        return Envelope11("<ser:esConsultarNfsePorRpsResponse xmlns:ser=\"http://localhost:8080/esnfs/servicos\">"
                          "<return>" + Escapar(Fixture("equiplano/esConsultarNfsePorRps.xml")) +
                          "</return></ser:esConsultarNfsePorRpsResponse>");
      }},
     "501"},
    {{"escaped in Result (Governa)", "Governa", "1.00", "Params=VersaoArquivo:3\r\n",
      [] {
        return Envelope11("<RecepcionarConsultaRPSResponse xmlns=\"http://tempuri.org/\"><RecepcionarConsultaRPSResult>" +
                          Escapar(Fixture("governa/RecepcionarConsultaRPS.xml")) +
                          "</RecepcionarConsultaRPSResult></RecepcionarConsultaRPSResponse>");
      }},
     "301"},
    {{"escaped in an rpc return (ISSCampinas)", "ISSCampinas", "1.00", "",
      [] {
        return Envelope11("<ns1:consultarNFSeRpsResponse xmlns:ns1=\"http://proces.wsnfe2.dsfnet.com.br\">"
                          "<consultarNFSeRpsReturn>" + Escapar(Fixture("isscampinas/consultarNFSeRps.xml")) +
                          "</consultarNFSeRpsReturn></ns1:consultarNFSeRpsResponse>");
      }},
     "3021"},
};

// APedido fills what the system's query asks beyond the RPS's identity.
void MedirRespostas(benchmark::State& state, const TForma& forma, const std::string& ANumero,
                    const std::function<void(TNFSeConsultaNFSeporRpsResponse&)>& APedido = {}) {
  // The same reply is read this many times in an iteration, and as many lines are written for
  // node.
  constexpr int kRespostasPorSistema = 10000;
  state.SetLabel(forma.nome);
  const std::string dir = VERO_BENCH_SOURCE_DIR;
  if (std::string(VERO_NODE).empty() || !fs::exists(dir + "/node_modules/fast-xml-parser")) {
    state.SkipWithError("fast-xml-parser not installed: run npm ci in bench/nfse");
    return;
  }
  TCenario c(forma);
  if (c.provedor == nullptr) {
    state.SkipWithError("no provider for the city");
    return;
  }
  // The reply is what is timed: the query goes unsigned (its message is
  // built, a small part of the time).
  c.provedor->GetConfigAssinar() = TConfigAssinar();
  // A reference to the component's response, which serves as both the query's input and its
  // result.
  TNFSeConsultaNFSeporRpsResponse& r = c.nfse.WebService().ConsultaNFSeporRps;
  // One query from start to finish. The list is cleared first so that a note found afterwards can
  // only come from this reply, and APedido runs after the common fields so that it can add to them
  // or replace them.
  const auto consultar = [&] {
    c.nfse.NotasFiscais().Clear();
    r.NumRPS = "10";
    r.Serie = "A1";
    r.Tipo = "1";
    if (APedido) APedido(r);
    c.provedor->ConsultaNFSeporRps();
    // Some systems fill the note alone, not the response's number.
    TNotasFiscais& notas = c.nfse.NotasFiscais();
    // Success alone is not enough: the number must match, either in the response or, when that is
    // empty, in the single note loaded. For Equiplano that is 501 in one of the two places.
    return r.Sucesso && (r.NumeroNota == ANumero || (r.NumeroNota.empty() && notas.Count() == 1 &&
                                                      notas.Items(0).NFSe().Numero == ANumero));
  };
  // The reply must be read as received, or the case measures nothing.
  if (!consultar()) {
    // The errors are read from the query's response, since the scenario's Erros looks at another
    // one.
    std::string erros;
    for (int i = 0; i < r.Erros().Count(); ++i) erros += r.Erros()[i]->Codigo + " " + r.Erros()[i]->Descricao + "; ";
    state.SkipWithError(("the reply was not read: " + erros).c_str());
    return;
  }
  {
    // A copy is flattened to one line for node; our side keeps reading the reply with its own line
    // breaks.
    std::string linha = c.resposta;
    for (char& ch : linha)
      if (ch == '\n' || ch == '\r') ch = ' ';
    std::ofstream f(c.pasta / "respostas.txt", std::ios::binary);
    for (int i = 0; i < kRespostasPorSistema; ++i) f << linha << '\n';
  }
  double nosso = 0, node = 0;
  for (auto _ : state) {
    const auto inicio = std::chrono::steady_clock::now();
    bool ok = true;
    // The query comes before the flag, so that a failed reply does not stop the later ones from
    // running.
    for (int i = 0; i < kRespostasPorSistema; ++i) ok = consultar() && ok;
    nosso = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    if (!ok) {
      state.SkipWithError("a reply was not read");
      return;
    }
    // Set before the script is started, so the row's time is ours and node's appears only in the
    // counters.
    state.SetIterationTime(nosso);
    const std::string t = vero::bench::SaidaDe(std::string(VERO_NODE) + " '" + dir + "/bench_nfse_respostas.js' '" +
                                (c.pasta / "respostas.txt").string() + "' 3");
    if (t.empty()) {
      state.SkipWithError("node failed");
      return;
    }
    node = std::stod(t);
  }
  state.counters["nosso_s"] = nosso;
  state.counters["npm_s"] = node;
  state.counters["nosso/npm"] = nosso / node;
  state.SetItemsProcessed(state.iterations() * kRespostasPorSistema);
}

// The four replies of this table all hold note 345, so the number is given here and not in each
// entry.
void BM_NFSe_RespostaPorSistema(benchmark::State& state) { MedirRespostas(state, kRespostas[state.range(0)], "345"); }
void BM_NFSe_RespostaEscapadaPropria(benchmark::State& state) {
  const TRespostaPropria& r = kRespostasProprias[state.range(0)];
  // Sets the same three extra fields for each system in the table, whichever of them its query
  // uses.
  MedirRespostas(state, r.forma, r.numero, [](TNFSeConsultaNFSeporRpsResponse& p) {
    p.NumeroRps = "10";
    p.SerieRps = "A1";
    p.CodVerificacao = "AAA1";
  });
}
// Three systems give arguments 0 to 2; a new entry in the table widens the range by itself.
BENCHMARK(BM_NFSe_RespostaEscapadaPropria)
    ->DenseRange(0, static_cast<int>(std::size(kRespostasProprias)) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// Registered apart from the systems above because its argument indexes another table: four
// entries, 0 to 3.
BENCHMARK(BM_NFSe_RespostaPorSistema)
    ->DenseRange(0, static_cast<int>(std::size(kRespostas)) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);


}  // namespace
