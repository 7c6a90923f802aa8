// The ISSMap layout: the "rps" record element by element in its order,
// each value deciphered by python's Base64 and "openssl enc -d -nopad" in
// ECB mode under the zero-filled authorisation key; the amount, date and
// cut rules, the optional elements and the alerts; the returned note and
// the RPS record with this system's departures from the AssessorPublico
// records; the common INI form; bad input.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "documents/nfse/VozuNFSeXIniReader.h"
#include "documents/tests/nfse/LeiautesPorNome.h"
#include "documents/tests/nfse/ProvedorProprios.h"
#include "documents/tests/nfse/ProvedorTabelas.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;
using Fam = TFamiliaLeiaute;
using TElementos = std::vector<std::pair<std::string, std::string>>;

// The trailing slash matters: Arquivo appends the bare file name straight onto this string.
const std::string kDados = std::string(VERO_TESTDATA_DIR) + "/nfse-layouts-proprios3/";
const std::string kChaveAutoriz = "segredo-issmap";  // 14 bytes: AES-128
// Holds no character that XML would escape, so the tests can compare the Key element with it as it
// stands.
const std::string kChaveAcesso = "ACESSO-2024-0001";

// Binary mode keeps the fixture's line ends byte for byte. A file that cannot be opened gives an
// empty string and no error, so a wrong name shows up only in the assertions of the caller.
std::string Arquivo(const std::string& nome) {
  std::ifstream f(kDados + nome, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Serves both the -K argument of openssl and the block comparisons, where zero bytes would make a
// raw failure message unreadable. The loop variable must be unsigned: a byte such as 0xC3 held in
// a signed char would be negative and index outside the digit table, instead of giving "c3".
std::string Hex(const std::string& bytes) {
  static const char d[] = "0123456789abcdef";
  std::string r;
  for (unsigned char c : bytes) {
    r += d[c >> 4];
    r += d[c & 15];
  }
  return r;
}

// The key as the cipher must complete it and the AES size it selects.
std::pair<std::string, int> ChaveCompleta(std::string chave) {
  // The cut comes before the size is chosen, so a key of 40 bytes is treated as its first 32 and
  // selects AES-256.
  if (chave.size() > 32) chave.resize(32);
  // The shortest AES size that holds the key: 14 bytes select 128 bits, 17 select 192 and 25
  // select 256. An empty key also falls to 128 and is then nothing but filling.
  const int bits = chave.size() <= 16 ? 128 : chave.size() <= 24 ? 192 : 256;
  // Appends zero bytes up to the key size, two of them for a key of 14 bytes. A key that already
  // has 16, 24 or 32 bytes stays unchanged.
  chave.resize(static_cast<size_t>(bits / 8), '\0');
  return {chave, bits};
}

// The plain 16-byte blocks of Base64 texts, deciphered by the tools.
std::vector<std::string> Decifrar(const std::vector<std::string>& base64, const std::string& chave) {
  const auto [completa, bits] = ChaveCompleta(chave);
  vero::testsupport::TToolSandbox box("nfse-issmap");
  std::string linhas;
  // One text per line, because the script splits on white space. An empty text therefore yields no
  // block at all, and the count check at the end fails; callers pass only values they expect to be
  // enciphered.
  for (const std::string& b : base64) linhas += b + "\n";
  box.Write("b64.txt", linhas);
  // All values go through one openssl run: ECB chains nothing between blocks, so joined
  // ciphertexts decipher independently and keep their order. Without -nopad openssl would take the
  // zero filling for bad padding and fail. The strict decoding refuses characters outside the
  // Base64 alphabet.
  const auto r = box.Run(
      "python3 -c \"import base64,sys\n"
      "sys.stdout.buffer.write(b''.join(base64.b64decode(l, validate=True) for l in open('b64.txt').read().split()))\""
      " | openssl enc -d -aes-" +
      std::to_string(bits) + "-ecb -nopad -K " + Hex(completa));
  EXPECT_EQ(r.exitCode, 0);
  std::vector<std::string> blocos;
  // Cuts the output into blocks in the order of the input; a tail shorter than 16 bytes is dropped
  // here.
  for (size_t i = 0; i + 16 <= r.output.size(); i += 16) blocos.push_back(r.output.substr(i, 16));
  // Holds each text to a single block: a value enciphered into two blocks, or one that failed to
  // decode, makes the counts differ.
  EXPECT_EQ(blocos.size(), base64.size());
  return blocos;
}

// The block a plain text must make: its first 16 bytes, zero-filled.
std::string Bloco(std::string texto) {
  // Either cuts or fills: "17" becomes two characters and fourteen zero bytes, while a longer text
  // loses everything after byte 16.
  texto.resize(16, '\0');
  return texto;
}

// The root's children as Python's parser reads them, in order.
TElementos Elementos(const std::string& xml) {
  TElementos r;
  for (const std::string& l : Contorno(xml)) {
    if (l.rfind("rps/", 0) != 0) continue;
    // Splits at the first equals sign, since Base64 values end in more of them: "rps/status=abc=="
    // gives "status" and "abc==". The 4 skips the prefix "rps/".
    const size_t igual = l.find('=');
    r.emplace_back(l.substr(4, igual - 4), l.substr(igual + 1));
  }
  return r;
}

// Returns the first match. The marker "(nenhum)" keeps an element that was left out apart from one
// that was written empty, which returns "".
std::string Valor(const TElementos& e, const std::string& tag) {
  for (const auto& [t, v] : e)
    if (t == tag) return v;
  return "(nenhum)";
}

// Writing tests fill a note with Nota, change what they examine, then run Escrever, Elementos and
// Decifrar; reading tests hand text to Ler. GoogleTest builds a new fixture for each test, so the
// provider object is not shared between them.
class ISSMap : public ::testing::Test {
 protected:
  // Loads the shared INI note and then sets the fields whose exact text the tests expect; the
  // taker and the RPS number 17 come from the INI. Tests must make their own changes after this
  // call. A failed assertion here leaves only this helper, not the calling test.
  void Nota(TNFSe& n) {
    ASSERT_TRUE(LerIniNFSe(Arquivo("rps.ini"), n, prov));
    n.Numero = "5120";
    n.NumeroLote = "8";
    n.DataEmissaoRps = EncodeDateTime(2024, 5, 6, 10, 20, 30, 0);
    n.Servico.Discriminacao = "Desenvolvimento";
    n.Servico.xItemListaServico = "Suporte tecnico";
    n.Servico.MunicipioPrestacaoServico = "Florianopolis";
    n.Servico.Valores.ValorDeducoes = 0;
    n.Servico.Valores.ValorIss = 1234.5;
    n.ValorCredito = 0.5;
    // Keeps the optional cancellation reason out of the record, so the fixture writes 36 elements.
    n.MotivoCancelamento.clear();
    TDadosPrestador& p = n.Prestador;
    p.RazaoSocial = "Prestadora de Servicos de Informatica";
    p.Endereco.CEP = "88015100";
    p.Endereco.xMunicipio = "Florianopolis";
    p.Endereco.Endereco = "Rua Felipe Schmidt";
    p.Endereco.UF = "SC";
    p.Contato.Email = "contato@prestadora.example";
    p.IdentificacaoPrestador.InscricaoEstadual = "253123456";
  }
  // The callback gives the writer its two keys and the options' line break. The default ";" equals
  // the marker the description ends up with, so it leaves texts unchanged. Pass a string for the
  // alerts only where the test inspects them.
  std::string Escrever(TNFSe& n, std::string* alertas = nullptr, const std::string& chave = kChaveAutoriz,
                       const std::string& quebraOpcoes = ";") {
    return EscreverPorNome(prov, Fam::Proprio, "TNFSeW_ISSMap", n, alertas, TVersaoNFSe::ve100,
                           [&](TNFSeWClass& w) {
                             w.WSChaveAutoriz = chave;
                             w.WSChaveAcesso = kChaveAcesso;
                             w.Opcoes().QuebraLinha = quebraOpcoes;
                           });
  }
  // A true result does not mean that anything was recognised: a record with no known element is
  // also accepted and leaves the note as it was. The flag selects the INI form instead of XML.
  bool Ler(const std::string& texto, TNFSe& n, bool ini = false) {
    return LerPorNome(prov, Fam::Proprio, "TNFSeR_ISSMap", texto, n, ini);
  }

  TProvedorABRASF prov{""};
};

TEST_F(ISSMap, FixtureRecordInItsOrderEveryValueDecipheredByTheTools) {
  TNFSe n;
  Nota(n);
  std::string alertas;
  const std::string xml = Escrever(n, &alertas);
  // The writer's text starts at the root element, with no XML declaration before it.
  EXPECT_EQ(xml.rfind("<rps>", 0), 0u) << xml;
  // The plain text each element must carry; nullptr: left out.
  const std::vector<std::pair<std::string, const char*>> esperado = {
      {"aliquota", "2,00"},
      {"status", "normal"},
      {"cepPrestador", "88015100"},
      {"cepTomador", "88010-000"},
      {"cidadePrestador", "Florianopolis"},
      {"cidadeTomador", "Florianopolis"},
      {"codigoServicoPrestado", "01.07"},
      {"cpfCnpjPrestador", "11222333000181"},
      {"cpfCnpjTomador", "12345678909"},
      {"numeroNfse", "5120"},
      {"dataHoraEmissao", "2024-05-06T10:20:30"},
      {"descServico", "Desenvolvimento"},
      {"emailPrestador", "contato@prestadora.example"},
      {"emailTomador", "cliente@example.com"},
      {"enderecoPrestador", "Rua Felipe Schmidt"},
      {"enderecoTomador", "Rua das Flores"},
      {"estadoPrestador", "SC"},
      {"estadoTomador", "SC"},
      {"ieRgPrestador", "253123456"},
      {"imPrestador", "12345"},
      {"Key", kChaveAcesso.c_str()},
      {"localExecucao", "Florianopolis"},
      {"nomeRazaoPrestador", "Prestadora de Servicos de Informatica"},
      {"nomeRazaoTomador", "Cliente de Teste"},
      {"numeroRPS", "17"},
      {"retidoNaFonte", "N"},
      {"servicoPrestado", "Suporte tecnico"},
      {"valorBaseCalculo", "150,00"},
      {"valorDeducoes", ",00"},
      {"valorIss", "1234,50"},
      {"valorNota", "148,50"},
      {"naturezaOperacao", "1"},
      {"valorCredito", ",50"},
      {"numeroNFSE", "5120"},
      {"dataHoraEmissaoRPS", "2024-05-06T10:20:30"},
      {"resposta", "8"},
  };
  const TElementos e = Elementos(xml);
  // Must stop the test on a mismatch, because the loop below indexes both lists with the same
  // position.
  ASSERT_EQ(e.size(), esperado.size()) << xml;
  std::vector<std::string> cifrados;
  for (size_t i = 0; i < e.size(); ++i) {
    SCOPED_TRACE(esperado[i].first);
    EXPECT_EQ(e[i].first, esperado[i].first);
    // The access key is the one element in clear, so it is compared directly and kept out of the
    // list to decipher.
    if (e[i].first == "Key") {
      EXPECT_EQ(e[i].second, kChaveAcesso);
      continue;
    }
    // One block of 16 bytes makes exactly 24 Base64 characters: five groups of three bytes, then a
    // single byte that ends in "==". Length and ending together show that the value is one block.
    EXPECT_EQ(e[i].second.size(), 24u);
    EXPECT_EQ(e[i].second.substr(22), "==");
    cifrados.push_back(e[i].second);
  }
  const std::vector<std::string> planos = Decifrar(cifrados, kChaveAutoriz);
  ASSERT_EQ(planos.size(), cifrados.size());
  size_t j = 0;
  for (const auto& [tag, texto] : esperado) {
    // Skips without advancing j, since the deciphered list has no entry for the access key;
    // otherwise every later comparison would be off by one.
    if (tag == "Key") continue;
    // The expected text goes through the same cut, so the date "2024-05-06T10:20:30" is compared
    // as "2024-05-06T10:20".
    EXPECT_EQ(Hex(planos[j]), Hex(Bloco(texto))) << tag;
    ++j;
  }
  // Elements under 24 characters get the size alert, and only those.
  for (const char* tag : {"aliquota", "status", "cepPrestador", "codigoServicoPrestado", "cpfCnpjPrestador",
                          "numeroNfse", "dataHoraEmissao", "estadoPrestador", "retidoNaFonte", "resposta"}) {
    // The limit is measured on the enciphered text: "normal" has 6 characters but is written as
    // 24, which exceeds its maximum. The alert does not stop the element from being written.
    EXPECT_NE(alertas.find(std::string("#1/") + tag + "() - Tamanho maior que o máximo permitido"), std::string::npos)
        << tag << "\n" << alertas;
  }
  for (const char* tag : {"cidadePrestador", "descServico", "ieRgPrestador", "Key", "localExecucao", "nomeRazaoTomador"}) {
    // Searches for the tag between "/" and "(", so an alert of any kind about these elements fails
    // the test, not just the size one.
    EXPECT_EQ(alertas.find(std::string("/") + tag + "("), std::string::npos) << tag << "\n" << alertas;
  }
}

TEST_F(ISSMap, KeyLengthsPickTheCipherAndLongKeysAreCut) {
  const std::string base = "0123456789abcdefghijklmnopqrstuvwxyzABCD";  // 40 bytes
  // Both sides of each limit: 0, 5 and 16 use AES-128, 17 and 24 AES-192, 25 and 32 AES-256, and
  // 40 must act like its first 32 bytes.
  for (size_t tamanho : {0u, 5u, 16u, 17u, 24u, 25u, 32u, 40u}) {
    SCOPED_TRACE(tamanho);
    TNFSe n;
    Nota(n);
    const std::string chave = base.substr(0, tamanho);
    const TElementos e = Elementos(Escrever(n, nullptr, chave));
    const std::vector<std::string> planos = Decifrar({Valor(e, "status"), Valor(e, "numeroRPS")}, chave);
    ASSERT_EQ(planos.size(), 2u);
    EXPECT_EQ(planos[0], Bloco("normal"));
    EXPECT_EQ(planos[1], Bloco("17"));
  }
}

TEST_F(ISSMap, ValuesCutToOneBlockAmountsAndDates) {
  // The preparing step is a plain function pointer, so the lambdas in the table cannot capture
  // anything and work on the note alone.
  struct TCaso {
    const char* caso;
    void (*preparar)(TNFSe&);
    const char* tag;
    std::string plano;  // "" : an empty element
  };
  // The accented name has 18 bytes in UTF-8, two for each accented letter, so the cut keeps "Li"
  // and loses "ma". Zero is treated by field: the rate becomes an empty element, while deductions
  // and credit are written as ",00". A zero date is the epoch of TDateTime, 1899-12-30, and is
  // written rather than left empty.
  const TCaso casos[] = {
      {"16 bytes inteiros", [](TNFSe& n) { n.Tomador.RazaoSocial = "ABCDEFGHIJKLMNOP"; }, "nomeRazaoTomador",
       "ABCDEFGHIJKLMNOP"},
      {"20 bytes perdem 4", [](TNFSe& n) { n.Tomador.RazaoSocial = "ABCDEFGHIJKLMNOPQRST"; }, "nomeRazaoTomador",
       "ABCDEFGHIJKLMNOP"},
      {"acento em UTF-8 conta bytes", [](TNFSe& n) { n.Tomador.RazaoSocial = "Jo\xc3\xa3o Ara\xc3\xbajo Lima"; },
       "nomeRazaoTomador", "Jo\xc3\xa3o Ara\xc3\xbajo Li"},
      {"aliquota zero fica vazia", [](TNFSe& n) { n.Servico.Valores.Aliquota = 0; }, "aliquota", ""},
      {"base negativa fica vazia", [](TNFSe& n) { n.Servico.Valores.BaseCalculo = -3; }, "valorBaseCalculo", ""},
      {"deducoes zero formatadas", [](TNFSe& n) { n.Servico.Valores.ValorDeducoes = 0; }, "valorDeducoes", ",00"},
      {"credito zero formatado", [](TNFSe& n) { n.ValorCredito = 0; }, "valorCredito", ",00"},
      {"milhar sem separador", [](TNFSe& n) { n.Servico.Valores.ValorLiquidoNfse = 1234567.891; }, "valorNota",
       "1234567,89"},
      {"data zero formatada", [](TNFSe& n) { n.DataEmissaoRps = 0; }, "dataHoraEmissao", "1899-12-30T00:00:00"},
      {"numero vazio", [](TNFSe& n) { n.NumeroLote.clear(); }, "resposta", ""},
      {"natureza 50", [](TNFSe& n) { n.NaturezaOperacao = TnfseNaturezaOperacao::no50; }, "naturezaOperacao", "50"},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.caso);
    TNFSe n;
    Nota(n);
    // Has to follow Nota, which would otherwise overwrite the value under test.
    c.preparar(n);
    std::string alertas;
    const TElementos e = Elementos(Escrever(n, &alertas));
    const std::string v = Valor(e, c.tag);
    // An empty value is not enciphered: the element is present with no text, where a block of
    // zeros would have filled 24 characters.
    if (c.plano.empty()) {
      EXPECT_EQ(v, "");
      EXPECT_NE(alertas.find(std::string("#1/") + c.tag + "() - Nenhum valor informado"), std::string::npos)
          << alertas;
      continue;
    }
    ASSERT_EQ(v.size(), 24u) << v;
    const std::vector<std::string> planos = Decifrar({v}, kChaveAutoriz);
    ASSERT_EQ(planos.size(), 1u);
    EXPECT_EQ(Hex(planos[0]), Hex(Bloco(c.plano)));
  }
}

TEST_F(ISSMap, OptionalElementsLeftOutWhenEmpty) {
  TNFSe n;
  Nota(n);
  n.Prestador.Contato.Email.clear();
  n.Tomador.Contato.Email.clear();
  n.Prestador.IdentificacaoPrestador.InscricaoEstadual.clear();
  // The taker's two registrations are absent from the fixture's record already; clearing them
  // keeps the test independent of the INI file.
  n.Tomador.IdentificacaoTomador.InscricaoEstadual.clear();
  n.Prestador.IdentificacaoPrestador.InscricaoMunicipal.clear();
  n.Tomador.IdentificacaoTomador.InscricaoMunicipal.clear();
  n.MotivoCancelamento.clear();
  n.Servico.xItemListaServico.clear();
  const TElementos e = Elementos(Escrever(n));
  for (const char* tag : {"emailPrestador", "emailTomador", "ieRgPrestador", "ieRgTomador", "imPrestador",
                          "imTomador", "motivoCancelamento", "servicoPrestado"}) {
    EXPECT_EQ(Valor(e, tag), "(nenhum)") << tag;
  }
  // The 36 elements of the fixture less the five optional ones it had filled: both e-mails, the
  // provider's two registrations and the service name.
  EXPECT_EQ(e.size(), 31u);
  // Filled, they come back in their places.
  n.Tomador.IdentificacaoTomador.InscricaoMunicipal = "778";
  n.MotivoCancelamento = "Erro";
  const TElementos cheio = Elementos(Escrever(n));
  ASSERT_EQ(cheio.size(), 33u);
  // The positions count from zero with the other optional elements still missing: the taker's
  // registration comes just before Key, and the reason right after localExecucao.
  EXPECT_EQ(cheio[16].first, "imTomador");
  EXPECT_EQ(cheio[19].first, "motivoCancelamento");
}

TEST_F(ISSMap, WithheldOnlyForTheWithheldKind) {
  // Substitution and the unset kind are written as "N" too, so the flag cannot tell them from a
  // normal note.
  const std::pair<TnfseIssRetido, const char*> casos[] = {{TnfseIssRetido::stRetencao, "S"},
                                                          {TnfseIssRetido::stNormal, "N"},
                                                          {TnfseIssRetido::stSubstituicao, "N"},
                                                          {TnfseIssRetido::stNenhum, "N"}};
  for (const auto& [retido, plano] : casos) {
    SCOPED_TRACE(plano);
    TNFSe n;
    Nota(n);
    n.Servico.Valores.IssRetido = retido;
    const std::vector<std::string> planos = Decifrar({Valor(Elementos(Escrever(n)), "retidoNaFonte")}, kChaveAutoriz);
    ASSERT_EQ(planos.size(), 1u);
    EXPECT_EQ(planos[0], Bloco(plano));
  }
}

TEST_F(ISSMap, DescriptionTakesTheProvidersMarkerForTheOptionsLineBreak) {
  TNFSe n;
  Nota(n);
  n.Servico.Discriminacao = "A|B|C";
  // With "|" as the options' line break each bar becomes ";". With an empty line break, as in the
  // next call, nothing is replaced and the bars stay.
  const std::string com = Valor(Elementos(Escrever(n, nullptr, kChaveAutoriz, "|")), "descServico");
  const std::string sem = Valor(Elementos(Escrever(n, nullptr, kChaveAutoriz, "")), "descServico");
  const std::vector<std::string> planos = Decifrar({com, sem}, kChaveAutoriz);
  ASSERT_EQ(planos.size(), 2u);
  EXPECT_EQ(planos[0], Bloco("A;B;C"));
  EXPECT_EQ(planos[1], Bloco("A|B|C"));
}

TEST_F(ISSMap, EmptyNoteStillWrittenWithTheRequiredAlerts) {
  TNFSe n;
  std::string alertas;
  // A default note gives the same 31 elements as a filled one without its optional fields:
  // required elements stay in the record even when they have no value.
  const TElementos e = Elementos(Escrever(n, &alertas));
  // The status, the dates, the withheld flag, the nature and the two
  // amounts formatted when zero (",00", as "#.00" writes it) are never
  // empty.
  EXPECT_EQ(e.size(), 31u);
  for (const char* tag : {"cepPrestador", "cpfCnpjTomador", "descServico", "numeroRPS", "aliquota", "valorNota"}) {
    EXPECT_EQ(Valor(e, tag), "") << tag;
    EXPECT_NE(alertas.find(std::string("#1/") + tag + "() - Nenhum valor informado"), std::string::npos) << tag;
  }
  for (const char* tag : {"status", "dataHoraEmissao", "retidoNaFonte", "naturezaOperacao", "valorDeducoes",
                          "valorCredito"}) {
    EXPECT_EQ(Valor(e, tag).size(), 24u) << tag;
  }
}

TEST_F(ISSMap, ReturnedNoteReadWithTheSystemsDepartures) {
  TNFSe n;
  ASSERT_TRUE(Ler(Arquivo("issmap-nfse.xml"), n));
  EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(n.NumeroLote, "8");
  EXPECT_EQ(n.Numero, "5120");
  EXPECT_EQ(n.InfID.ID, "5120");
  EXPECT_EQ(n.IdentificacaoRps.Numero, "31");
  EXPECT_EQ(n.CodigoVerificacao, "MAP-9Q2");
  EXPECT_EQ(n.Link, "https://issmap.example.com/nota?n=5120&c=MAP-9Q2");
  EXPECT_EQ(n.Competencia, EncodeDate(2024, 4, 1));
  EXPECT_EQ(n.DataEmissao, EncodeDateTime(2024, 4, 12, 9, 15, 40, 0));
  EXPECT_EQ(n.NfseCancelamento.DataHora, EncodeDateTime(2024, 4, 15, 16, 45, 0, 0));
  EXPECT_TRUE(n.NfseCancelamento.Sucesso);
  EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snCancelado);
  EXPECT_EQ(n.MotivoCancelamento, "Servico nao prestado");
  // The registration under the system's own name; the other one unread.
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.InscricaoMunicipal, "40871");
  EXPECT_EQ(n.Prestador.Endereco.Endereco, "Rua Sete de Setembro");
  // The leading blank is part of the expected value; trimming the street would change the result.
  EXPECT_EQ(n.Tomador.Endereco.Endereco, " Avenida dos Holandeses");
  EXPECT_EQ(n.OutrasInformacoes, "Pedido 12\r\nEntrega parcial");
  EXPECT_EQ(n.Servico.ItemListaServico, "1401");
  EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stNormal);
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorServicos, 520);
  EXPECT_DOUBLE_EQ(n.Servico.Valores.RetencoesFederais, 30.75);
  EXPECT_DOUBLE_EQ(n.Servico.Valores.Aliquota, 3);
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorLiquidoNfse, 500);
  ASSERT_EQ(n.Servico.ItemServico.Count(), 1);
  EXPECT_EQ(n.Servico.ItemServico.Items(0)->Descricao, "Revisao\r\ncompleta");
  EXPECT_DOUBLE_EQ(n.Servico.ItemServico.Items(0)->ValorTotal, 520);
}

TEST_F(ISSMap, IssueAndCancellationDatesAsTheSystemJoinsThem) {
  // Differs from zero and from each date in the table, so a field the reader left alone can be
  // told from one it reset.
  const vero::rtl::TDateTime antes = EncodeDateTime(2020, 1, 2, 3, 4, 5, 0);
  struct TCaso {
    const char* caso;
    const char* data;
    const char* hora;
    const char* dataCancel;
    const char* horaCancel;
    vero::rtl::TDateTime emissao;
    vero::rtl::TDateTime cancelamento;
  };
  // The two dates follow different rules. The issue date is accepted without a time and then
  // stands at midnight, whereas the cancellation needs both date and time and otherwise keeps its
  // earlier value.
  const TCaso casos[] = {
      {"tudo preenchido", "12/04/2024", "09:15:40", "15/04/2024", "16:45:00", EncodeDateTime(2024, 4, 12, 9, 15, 40, 0),
       EncodeDateTime(2024, 4, 15, 16, 45, 0, 0)},
      {"horas vazias", "12/04/2024", "", "15/04/2024", "", EncodeDate(2024, 4, 12), antes},
      {"sem datas", "", "", "", "", antes, antes},
      {"so a hora do cancelamento", "12/04/2024", "09:15:40", "", "16:45:00",
       EncodeDateTime(2024, 4, 12, 9, 15, 40, 0), antes},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.caso);
    const std::string xml = std::string("<NOTA><COD>1</COD><DATA>") + c.data + "</DATA><HORA>" + c.hora +
                            "</HORA><DATACANCEL>" + c.dataCancel + "</DATACANCEL><HORACANCEL>" + c.horaCancel +
                            "</HORACANCEL></NOTA>";
    TNFSe n;
    // The earlier dates must be in place before reading, or the untouched cases would prove
    // nothing.
    n.DataEmissao = antes;
    n.NfseCancelamento.DataHora = antes;
    ASSERT_TRUE(Ler(xml, n));
    EXPECT_EQ(n.DataEmissao, c.emissao);
    EXPECT_EQ(n.NfseCancelamento.DataHora, c.cancelamento);
  }
  // A time that is no time is joined all the same: the conversion's error.
  TNFSe n;
  // The conversion error passes out through Ler as an exception rather than as a false result.
  EXPECT_ANY_THROW(Ler("<NOTA><DATA>12/04/2024</DATA><HORA>xx</HORA></NOTA>", n));
}

TEST_F(ISSMap, KindTestIsNotaAnywhere) {
  // The test is a case-sensitive search of the whole text: "NOTA" inside an element's content is
  // enough to make it a note, while a root named "nota" is taken for an RPS.
  const std::pair<const char*, TtpXML> casos[] = {
      {"<NOTAS><X>1</X></NOTAS>", TtpXML::txmlNFSe},
      {"<rps><obs>NOTA</obs></rps>", TtpXML::txmlNFSe},
      {"<rps><RPS>1</RPS><PRESTCPFCNPJ>1</PRESTCPFCNPJ></rps>", TtpXML::txmlRPS},
      {"<nota><x>1</x></nota>", TtpXML::txmlRPS},
  };
  for (const auto& [xml, tipo] : casos) {
    SCOPED_TRACE(xml);
    TNFSe n;
    ASSERT_TRUE(Ler(xml, n));
    EXPECT_EQ(n.tpXML, tipo);
  }
}

TEST_F(ISSMap, RpsRecordReadAtTheRootWithoutThePlaceOfService) {
  TNFSe n;
  // These four values are set beforehand so that the checks after reading can show the reader left
  // them alone.
  n.Servico.LocalPrestacao = TLocalPrestacao::lpMunicipio;
  n.Servico.UFPrestacao = "MA";
  n.Servico.MunicipioIncidencia = 2111300;
  n.Servico.CodigoCnae = "3314710";
  ASSERT_TRUE(Ler(Arquivo("issmap-rps.xml"), n));
  EXPECT_EQ(n.tpXML, TtpXML::txmlRPS);
  EXPECT_EQ(n.NumeroLote, "8");
  EXPECT_EQ(n.IdentificacaoRps.Numero, "31");
  EXPECT_EQ(n.DataEmissao, EncodeDateTime(2024, 4, 12, 9, 15, 40, 0));
  // LOCAL, UFFORA and MUNICIPIOFORA unread; the activity is the item.
  EXPECT_EQ(n.Servico.LocalPrestacao, TLocalPrestacao::lpMunicipio);
  EXPECT_EQ(n.Servico.UFPrestacao, "MA");
  EXPECT_EQ(n.Servico.MunicipioIncidencia, 2111300);
  EXPECT_EQ(n.Servico.ItemListaServico, "1401");
  EXPECT_EQ(n.Servico.CodigoCnae, "3314710");
  EXPECT_EQ(n.Situacao, 1);
  EXPECT_EQ(n.Servico.Discriminacao, "Pedido 12\r\nEntrega parcial");
  EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stRetencao);
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorIssRetido, 15);
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorPis, 3.25);
  EXPECT_EQ(n.Tomador.Endereco.TipoLogradouro, "Avenida");
  EXPECT_EQ(n.Tomador.Contato.Email, "compras@example.com");
  EXPECT_EQ(n.Vencimento, EncodeDate(2024, 4, 30));
  ASSERT_EQ(n.Servico.ItemServico.Count(), 1);
  EXPECT_DOUBLE_EQ(n.Servico.ItemServico.Items(0)->ValorTotal, 520);

  // Inside "NOTAS" it would be a note; the RPS record is never looked
  // for below the root.
  TNFSe m;
  ASSERT_TRUE(Ler("<RPS><RPSS><SEQUENCIA>9</SEQUENCIA></RPSS><LOTE>2</LOTE></RPS>", m));
  EXPECT_EQ(m.IdentificacaoRps.Numero, "");
  // The batch number stands at the root and is read, which shows that the empty RPS number comes
  // from its nesting and not from a failed read.
  EXPECT_EQ(m.NumeroLote, "2");
}

TEST_F(ISSMap, OwnRpsReadsAsAnEmptyRpsTheWholeNoteLost) {
  TNFSe n;
  Nota(n);
  const std::string xml = Escrever(n);
  TNFSe lida;
  // An item present before reading shows that the list is not cleared when the record brings no
  // items.
  lida.Servico.ItemServico.New()->Descricao = "mantido";
  // The reader looks for other element names than the writer uses, so the call succeeds while
  // nothing of the note is taken over.
  ASSERT_TRUE(Ler(xml, lida));
  EXPECT_EQ(lida.tpXML, TtpXML::txmlRPS);
  EXPECT_EQ(lida.IdentificacaoRps.Numero, "");
  EXPECT_EQ(lida.NumeroLote, "");
  EXPECT_EQ(lida.DataEmissao, 0);
  EXPECT_EQ(lida.Servico.ItemListaServico, "");
  EXPECT_EQ(lida.Tomador.RazaoSocial, "");
  EXPECT_DOUBLE_EQ(lida.Servico.Valores.Aliquota, 0);
  ASSERT_EQ(lida.Servico.ItemServico.Count(), 1);
  EXPECT_EQ(lida.Servico.ItemServico.Items(0)->Descricao, "mantido");
}

TEST_F(ISSMap, IniIsTheCommonFormRoundTrip) {
  TNFSe n;
  ASSERT_TRUE(Ler(Arquivo("rps.ini"), n, true));
  EXPECT_EQ(n.IdentificacaoRps.Numero, "17");
  EXPECT_EQ(n.Tomador.RazaoSocial, "Cliente de Teste");
  EXPECT_EQ(n.Servico.ItemListaServico, "01.07");
  EXPECT_EQ(n.Servico.ItemServico.Count(), 2);
  const std::string ini = IniPorNome(prov, Fam::Proprio, "TNFSeW_ISSMap", n);
  TNFSe volta;
  ASSERT_TRUE(Ler(ini, volta, true));
  // Compares the two INI texts instead of single fields, so a value lost or reformatted on the way
  // back shows up wherever it is written.
  EXPECT_EQ(IniPorNome(prov, Fam::Proprio, "TNFSeW_ISSMap", volta), ini);
  // The AssessorPublico sections are not this reader's.
  TNFSe outra;
  // The read succeeds although the provider's name stands in a section this reader does not use;
  // the field just stays empty.
  ASSERT_TRUE(Ler("[IdentificacaoNFSe]\nTipoXML=NFSE\nNumero=9\n[DadosPrestador]\nRazaoSocial=X\n", outra, true));
  EXPECT_EQ(outra.Prestador.RazaoSocial, "");
}

TEST_F(ISSMap, BadInputGetsTheFramesErrorsNeverACrash) {
  // The lambda adapts Ler, a member of the fixture, to the callable that the shared checks take,
  // so malformed texts go through the same path as in the other tests.
  RegistroConfereEntradaRuim([this](const std::string& texto, TNFSe& n, bool ini) { return Ler(texto, n, ini); });
  // Runs the cut checks on both XML fixtures, the note and the RPS record, since the reader
  // handles them by different branches. Their paths step up one folder instead of using kDados.
  RegistroConfereCortes([this](const std::string& texto, TNFSe& n, bool ini) { return Ler(texto, n, ini); },
                        {"../nfse-layouts-proprios3/issmap-nfse.xml", "../nfse-layouts-proprios3/issmap-rps.xml"});
}

}  // namespace
}  // namespace vero::documents::nfse::testes
