// The ISSSaoPaulo provider through the factory: its signature texts piece
// by piece, each signature checked with openssl against the test
// certificate's public key, and every service against the stand-in's
// "isssaopaulo" row (version 1 messages judged by the PAULISTANA v01
// schemas and their XML signatures by xmlsec1), the answers the system may
// give on the echo route.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/nfse/providers/ISSSaoPaulo/ISSSaoPauloProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse::testes {
namespace {

// The namespace of the messages and also the start of each SOAPAction, which is this text followed
// by "/ws/" and the operation's own name.
constexpr const char* kNS = "http://www.prefeitura.sp.gov.br/nfe";

// A SOAP reply of the service: the answer escaped in "RetornoXML".
std::string RespostaSP(const std::string& AOperacao, const std::string& AConteudo) {
  // The answer has an XML declaration of its own, which could not stand inside another document as
  // markup. Escaping the whole of it makes it plain text, which the provider has to unescape
  // before parsing. AOperacao names the Response element around it.
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
         "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><" +
         AOperacao + "Response xmlns=\"" + kNS + "\"><RetornoXML>" +
         vero::foundation::EscaparTextoXml("<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + AConteudo) +
         "</RetornoXML></" + AOperacao + "Response></soap:Body></soap:Envelope>";
}

// Lists the error codes in the order they were added, so comparing with a vector checks their
// number, their order and their values at once.
std::vector<std::string> Codigos(TNFSeWebserviceResponse& r) {
  std::vector<std::string> c;
  for (int i = 0; i < r.Erros().Count(); ++i) c.push_back(r.Erros()[i]->Codigo);
  return c;
}

// Every "<Assinatura>" of a message, in order.
std::vector<std::string> Assinaturas(const std::string& AXml) {
  std::vector<std::string> r;
  // Matches the complete tag, so "<AssinaturaCancelamento>" is not picked up by mistake. Moving on
  // by one character is enough to reach the next opening tag.
  for (size_t p = AXml.find("<Assinatura>"); p != std::string::npos; p = AXml.find("<Assinatura>", p + 1)) {
    // Twelve is the length of "<Assinatura>", so ini is the first character of the Base64 text.
    const size_t ini = p + 12;
    r.push_back(AXml.substr(ini, AXml.find("</Assinatura>", ini) - ini));
  }
  return r;
}

class ProvedorISSSaoPaulo : public TRotaWsdlTeste {
 protected:
  void PrepararRota(const char* AVersao = "1.00", bool AHomologacao = false) {
    // The version is turned into a std::string for the comparison, because comparing two character
    // pointers would compare addresses and not the text.
    Preparar({.Provedor = "ISSSaoPaulo", .Versao = AVersao,
              .Rota = std::string(AVersao) == "2.00" ? "isssaopaulo2" : "isssaopaulo"},
             AHomologacao);
    // The layout writes "RetencaoPisCofins", which the v01 schemas of
    // testdata predate: the route judges the message without it.
    provedor->GetConfigSchemas().Validar = false;
  }
  // Points the provider at an explicit address and not at a row. A test sets the next reply with
  // DefinirRespostaNFSe before each call that needs a different one.
  void PrepararEco() {
    Preparar({.Provedor = "ISSSaoPaulo", .Versao = "1.00", .Endereco = servidor.URLNFSe("eco-isssaopaulo")});
    provedor->GetConfigSchemas().Validar = false;
  }
  // Gives access to members that only this provider has, such as VersaoSchema. It is valid only
  // after a set-up has made an ISSSaoPaulo provider, as the cast result is used unchecked.
  TVozuNFSeProviderISSSaoPaulo& SP() { return *dynamic_cast<TVozuNFSeProviderISSSaoPaulo*>(provedor); }
  // The municipal RPS of testdata (taxed outside, a CPF taker, an
  // intermediary) under another number and date.
  TNFSe& Nota(const std::string& ARps, int ADia = 20) {
    // Adds a further note on every call, so tests that need an exact count clear the list first.
    // Callers adjust the new note through the returned reference.
    TNotaFiscal& nota = nfse.NotasFiscais().New();
    // An EXPECT, because the framework's ASSERT macros return without a value and cannot be used
    // in a function that returns one.
    EXPECT_TRUE(nota.LerArqIni(std::string(VERO_TESTDATA_DIR) + "/nfse-layouts/isssaopaulo-rps.ini"));
    nota.NFSe().IdentificacaoRps.Numero = ARps;
    // Always January 2026, with only the day chosen by the caller, which is what the date range
    // checks rely on.
    nota.NFSe().DataEmissao = vero::rtl::EncodeDate(2026, 1, ADia);
    return nota.NFSe();
  }
  // Emits whatever is in the note list under batch number 7712. The response object is the
  // component's own, so a reference taken to it before shows the result of the latest emission.
  void Emitir(TmodoEnvio AModo) {
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.ModoEnvio = AModo;
    e.Lote = "7712";
    provedor->Emite();
  }
  // openssl's verdict on a Base64 RSA-SHA1 signature of a text, by the
  // public key of the test certificate.
  bool AssinaturaConfere(const std::string& ATexto, const std::string& AAssinatura) {
    // Written without a line break at the end, because one extra byte would change the digest and
    // the signature would no longer match.
    caixa.Write("texto.txt", ATexto);
    caixa.Write("assinatura.b64", AAssinatura + "\n");
    // Takes the client certificate out of the PKCS#12 file without its private key and keeps only
    // the public key, so the check does not depend on the code that signed.
    caixa.Must("openssl pkcs12 -in '" + vero::testsupport::CertificadoClienteSefaz() + "' -passin pass:" +
               vero::testsupport::cSenhaClienteSefaz + " -nokeys -clcerts | openssl x509 -pubkey -noout > pub.pem");
    // The -A option reads the Base64 as one single line, which is the form the signature has in
    // the message.
    caixa.Must("openssl base64 -d -A -in assinatura.b64 -out assinatura.bin");
    // Uses Run and reads the exit code, because a signature that does not match is a result the
    // tests ask for as well. openssl returns 0 only when the signature verifies.
    return caixa.Run("openssl dgst -sha1 -verify pub.pem -signature assinatura.bin texto.txt").exitCode == 0;
  }

  // Working folder for the files handed to openssl and xmlsec1. Each signature check writes the
  // same file names again, so the checks have to run one after another.
  vero::testsupport::TToolSandbox caixa{"vero-sp-assinatura"};
};

// A plain RPS: registration 7, series A, number 123 of 5 March, taxed in
// the city, not withheld, 15.50 without deductions, item 1.05, a CNPJ
// taker written with punctuation, no intermediary.
void RpsSimples(TNFSe& n) {
  // Shorter than its field, to show the padding: it appears as "00000007" in version 1.
  n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "7";
  n.IdentificacaoRps.Serie = "A";
  n.IdentificacaoRps.Numero = "123";
  // The time of day is set on purpose. Only "20260305" may reach the signature text.
  n.DataEmissao = vero::rtl::EncodeDate(2026, 3, 5) + vero::rtl::EncodeTime(14, 1, 2, 0);
  n.TipoTributacaoRPS = TTipoTributacaoRPS::ttTribnoMun;
  n.SituacaoNfse = TStatusNFSe::snNormal;
  n.Servico.Valores.IssRetido = TnfseIssRetido::stNormal;
  n.Servico.Valores.ValorServicos = 15.5;
  n.Servico.ItemListaServico = "1.05";
  // The punctuation must disappear, leaving the fourteen digits at the end of the text.
  n.Tomador.IdentificacaoTomador.CNPJCPF = "44.555.666/0001-99";
  // With no intermediary the text ends at the taker's document, with no filler after it.
  n.Intermediario.IdentificacaoIntermediario.CNPJCPF = "";
}

// Checks the settings the provider loads for version 1, then switches the version on the living
// component and checks that the schemas and the schema version follow.
TEST_F(ProvedorISSSaoPaulo, FabricaEConfiguracao) {
  PrepararRota();
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_EQ(g.NomeAtributoId, "");
  EXPECT_EQ(g.QuebradeLinha, "|");
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meLoteAssincrono);
  EXPECT_EQ(g.MaxRpsLote, 50);
  EXPECT_EQ(g.MaxRpsUnitario, 1);
  const auto& sd = g.ServicosDisponibilizados;
  EXPECT_TRUE(sd.EnviarLoteAssincrono && sd.EnviarLoteSincrono && sd.EnviarUnitario && sd.TestarEnvio &&
              sd.ConsultarSituacao && sd.ConsultarLote && sd.ConsultarRps && sd.ConsultarNfse &&
              sd.ConsultarServicoPrestado && sd.ConsultarServicoTomado && sd.CancelarNfse);
  EXPECT_FALSE(sd.SubstituirNfse || sd.GerarToken || sd.ConsultarFaixaNfse);
  const TConfigAssinar& a = provedor->GetConfigAssinar();
  EXPECT_TRUE(a.LoteRps && a.LoteGerarNFSe && a.ConsultarSituacao && a.ConsultarLote && a.ConsultarNFSeRps &&
              a.ConsultarNFSe && a.ConsultarNFSeServicoPrestado && a.ConsultarNFSeServicoTomado && a.CancelarNFSe);
  // The individual RPS gets no XML signature. It carries its own signature text in the Assinatura
  // element, and the XML signature covers the whole message.
  EXPECT_FALSE(a.Rps || a.RpsGerarNFSe);
  EXPECT_EQ(provedor->GetConfigMsgDados().LoteRps.NameSpace, kNS);
  EXPECT_EQ(SP().VersaoSchema(), "1");
  EXPECT_EQ(provedor->GetConfigMsgDados().Cabecalho, "1");
  EXPECT_EQ(provedor->GetConfigSchemas().Recepcionar, "PedidoEnvioLoteRPS_v01.xsd");
  EXPECT_EQ(provedor->GetConfigSchemas().CancelarNFSe, "PedidoCancelamentoNFe_v01.xsd");
  EXPECT_EQ(provedor->GetConfigSchemas().ConsultarNFSeServicoTomado, "PedidoConsultaNFePeriodo_v01.xsd");

  // Version 2 and back; another version is not kept.
  nfse.Configuracoes().Geral().SetVersao(TVersaoNFSe::ve200);
  // The configuration is asked for again after the change, and the provider already answers with
  // version 2 without being created anew.
  EXPECT_EQ(SP().VersaoSchema(), "2");
  EXPECT_EQ(provedor->GetConfigSchemas().GerarNFSe, "PedidoEnvioRPS_v02.xsd");
  EXPECT_TRUE(provedor->GetConfigGeral().Particularidades.AtendeReformaTributaria);
  EXPECT_FALSE(provedor->VersaoSuportada(TVersaoNFSe::ve101));
  nfse.Configuracoes().Geral().SetVersao(TVersaoNFSe::ve101);
  // The unsupported version leads to 1.00 and not back to the 2.00 that was set just before.
  EXPECT_EQ(nfse.Configuracoes().Geral().Versao(), TVersaoNFSe::ve100);
  EXPECT_EQ(SP().VersaoSchema(), "1");
  EXPECT_EQ(provedor->GetConfigSchemas().GerarNFSe, "PedidoEnvioRPS_v01.xsd");
}

// Each piece of the RPS text, by version: the whole plain text, then each
// change and where it shows.
TEST_F(ProvedorISSSaoPaulo, TextoDaAssinaturaDoRps) {
  PrepararRota();
  TNFSe simples;
  RpsSimples(simples);
  // Read from the left: registration 00000007, series "A" filled to five, number 000000000123,
  // date 20260305, taxation T, situation N, withholding N, 15.50 as fifteen digits of cents,
  // fifteen digits of deductions, item 00105, document kind 2 and the CNPJ.
  const std::string v1 = "00000007A    00000000012320260305TNN000000000001550000000000000000001052" "44555666000199";
  EXPECT_EQ(TextoAssinaturaRpsISSSaoPaulo(SP(), simples, false), v1);
  // The pieces add up: 8 + 5 + 12 + 8 + 3 + 15 + 15 + 5 + 1 + 14 = 86.
  EXPECT_EQ(v1.size(), 86u);
  // Version 2 takes the charged value, here the same 15.50.
  TNFSe cobrado;
  RpsSimples(cobrado);
  cobrado.Servico.Valores.ValorFinalCobrado = 15.5;
  // Version 2 widens the registration from eight to twelve digits, so the same text only gains
  // four zeros in front and has 90 characters.
  EXPECT_EQ(TextoAssinaturaRpsISSSaoPaulo(SP(), cobrado, true), "0000" + v1);

  // Each row changes the plain RPS in one respect and gives the complete expected text, so a shift
  // in any other field shows up as well.
  const struct {
    const char* nome;
    // A plain function pointer is enough because none of the lambdas captures anything.
    void (*mudar)(TNFSe&);
    bool versao2;
    std::string esperado;
  } casos[] = {
      {"cancelled", [](TNFSe& n) { n.SituacaoNfse = TStatusNFSe::snCancelado; }, false,
       "00000007A    00000000012320260305TCN000000000001550000000000000000001052" "44555666000199"},
      {"substituted", [](TNFSe& n) { n.SituacaoNfse = TStatusNFSe::snSubstituido; }, false,
       "00000007A    00000000012320260305TCN000000000001550000000000000000001052" "44555666000199"},
      {"withheld, deductions, taxed outside", [](TNFSe& n) {
         n.Servico.Valores.IssRetido = TnfseIssRetido::stRetencao;
         // Becomes 000000000123456 in the deductions field, while the F and the S of this row come
         // from the taxation and the withholding set beside it.
         n.Servico.Valores.ValorDeducoes = 1234.56;
         n.TipoTributacaoRPS = TTipoTributacaoRPS::ttTribforaMun;
       }, false, "00000007A    00000000012320260305FNS000000000001550000000000123456001052" "44555666000199"},
      {"substitution withholding has no code", [](TNFSe& n) {
         // The withholding letter is left out altogether, not replaced by a blank, so this text is
         // one character shorter than the others and everything after it moves left.
         n.Servico.Valores.IssRetido = TnfseIssRetido::stSubstituicao;
       }, false, "00000007A    00000000012320260305TN000000000001550000000000000000001052" "44555666000199"},
      {"no taker document", [](TNFSe& n) { n.Tomador.IdentificacaoTomador.CNPJCPF = ""; }, false,
       "00000007A    00000000012320260305TNN000000000001550000000000000000001053" "00000000000000"},
      {"CPF taker", [](TNFSe& n) { n.Tomador.IdentificacaoTomador.CNPJCPF = "123.456.789-09"; }, false,
       "00000007A    00000000012320260305TNN000000000001550000000000000000001051" "00012345678909"},
      {"long series and registration keep their first characters", [](TNFSe& n) {
         // Fields that are too long lose their end: "ABCDEFG" becomes "ABCDE" and registration
         // 123456789 becomes 12345678.
         n.IdentificacaoRps.Serie = "ABCDEFG";
         n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "123456789";
       }, false, "12345678ABCDE00000000012320260305TNN000000000001550000000000000000001052" "44555666000199"},
      {"intermediary in version 1: 102", [](TNFSe& n) {
         // An intermediary adds sixteen characters: document kind 2, its fourteen digits and its
         // own withholding letter N. That takes the text from 86 to 102.
         n.Intermediario.IdentificacaoIntermediario.CNPJCPF = "11.222.333/0001-81";
         n.Intermediario.IssRetido = TnfseIssRetido::stNormal;
       }, false, "00000007A    00000000012320260305TNN000000000001550000000000000000001052" "44555666000199"
                 "211222333000181N"},
      {"version 2: the final value when the initial is zero", [](TNFSe& n) {
         // The 99 of the service value must not appear in version 2. With no initial charged value
         // the final one is used, so 20 is written as 2000 cents.
         n.Servico.Valores.ValorServicos = 99;
         n.Servico.Valores.ValorFinalCobrado = 20;
       }, true, "000000000007A    00000000012320260305TNN000000000002000000000000000000001052" "44555666000199"},
      {"version 2: the initial value when above zero", [](TNFSe& n) {
         // Both charged values are filled in, and the initial one wins: 30.01 gives 3001 and the
         // final 20 is ignored.
         n.Servico.Valores.ValorInicialCobrado = 30.01;
         n.Servico.Valores.ValorFinalCobrado = 20;
       }, true, "000000000007A    00000000012320260305TNN000000000003001000000000000000001052" "44555666000199"},
      {"version 2: intermediary with its NIF: 106 + NIF", [](TNFSe& n) {
         // The version 2 text of 90 characters gains sixteen for the intermediary, with kind 1 for
         // a CPF filled with zeros to fourteen digits, and then the NIF without its surrounding
         // blanks.
         n.Servico.Valores.ValorFinalCobrado = 15.5;
         n.Intermediario.IdentificacaoIntermediario.CNPJCPF = "123.456.789-09";
         n.Intermediario.IdentificacaoIntermediario.NIF = " NIF9 ";
         n.Intermediario.IssRetido = TnfseIssRetido::stRetencao;
       }, true, "000000000007A    00000000012320260305TNN000000000001550000000000000000001052" "44555666000199"
                "100012345678909SNIF9"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TNFSe n;
    // Starts from the plain RPS again for every row, so no change carries over into the next.
    RpsSimples(n);
    c.mudar(n);
    EXPECT_EQ(TextoAssinaturaRpsISSSaoPaulo(SP(), n, c.versao2), c.esperado);
  }
}

// The cancellation text keeps eight registration digits in both versions.
TEST_F(ProvedorISSSaoPaulo, TextoDaAssinaturaDoCancelamento) {
  // The punctuation goes first and then eight digits are kept. The note number follows, filled
  // with zeros to twelve, so the text has twenty characters.
  EXPECT_EQ(TextoAssinaturaCancelamentoISSSaoPaulo("1.234.567-8", "123"), "12345678000000000123");
  // Nine digits lose the last one, which gives the same text as the line above.
  EXPECT_EQ(TextoAssinaturaCancelamentoISSSaoPaulo("123456789", "123"), "12345678000000000123");
  EXPECT_EQ(TextoAssinaturaCancelamentoISSSaoPaulo("7", "000881"), "00000007000000000881");
}

// A batch of three: the signed message passes its schema and xmlsec1, each
// RPS's signature opens with openssl over its text, the header carries
// the dates, count, totals and the first note's transaction flag; the
// answer's situation, batch and alert are read.
TEST_F(ProvedorISSSaoPaulo, LoteAssincronoAssinadoEValido) {
  PrepararRota();
  // Makes sure the batch holds just the three notes below, because the header's count and totals
  // are compared exactly.
  nfse.NotasFiscais().Clear();
  // The days 10, 2 and 7 are out of order on purpose: the header must carry the earliest and the
  // latest date, not those of the first and last note.
  Nota("17", 10).Transacao = TnfseSimNao::snNao;
  // The other two notes keep the file's 1500, so the total is 1500 + 10.50 + 1500 = 3010.50.
  // Deductions are three times 100.50, which gives 301.50.
  Nota("18", 2).Servico.Valores.ValorServicos = 10.5;
  Nota("19", 7);
  // Replaces the value given when the note was added. The first note says yes and the second no,
  // so "true" in the header shows that the first one decides.
  nfse.NotasFiscais().Items(0).NFSe().Transacao = TnfseSimNao::snSim;
  nfse.NotasFiscais().Items(1).NFSe().Transacao = TnfseSimNao::snNao;
  Emitir(TmodoEnvio::meLoteAssincrono);
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  // Without a request there is no last element to take, so the test stops here and shows the
  // provider's errors.
  ASSERT_FALSE(Pedidos().empty()) << ErrosDaRespostaNFSe(e);
  const auto p = Pedidos().back();
  ConferirPedido(p, "EnvioLoteRPS", true);
  // Judged by its schema, not only let through.
  ASSERT_EQ(p["partes"].size(), 1u);
  EXPECT_EQ(p["partes"][0]["valido"], true) << p["partes"][0]["erro_xsd"];
  EXPECT_EQ(p["soapaction"], std::string(kNS) + "/ws/envioLoteRPS");
  EXPECT_NE(std::string(p["corpo"]).find("<nfe:VersaoSchema>1</nfe:VersaoSchema>"), std::string::npos);
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  const std::string msg = e.XmlEnvio();
  // The search is tied to position 0, so this compares the exact opening of the message, including
  // the order of the header's elements.
  EXPECT_EQ(msg.rfind(std::string("<PedidoEnvioLoteRPS xmlns=\"") + kNS + "\"><Cabecalho xmlns=\"\" Versao=\"1\">"
                          "<CPFCNPJRemetente><CNPJ>11222333000181</CNPJ></CPFCNPJRemetente><transacao>true</transacao>"
                          "<dtInicio>2026-01-02</dtInicio><dtFim>2026-01-10</dtFim><QtdRPS>3</QtdRPS>"
                          "<ValorTotalServicos>3010.50</ValorTotalServicos>"
                          "<ValorTotalDeducoes>301.50</ValorTotalDeducoes></Cabecalho><RPS xmlns=\"\">",
                      0),
            0u)
      << msg.substr(0, 600);
  // The message has to be one line, with no breaks inside the signatures either.
  EXPECT_EQ(msg.find('\n'), std::string::npos);
  const std::vector<std::string> assinaturas = Assinaturas(msg);
  ASSERT_EQ(assinaturas.size(), 3u);
  // The fixture RPS: registration 39616924, series A1, taxed outside, not
  // withheld, 1500 less 100.50, item 01.07, a CPF taker and a CNPJ
  // intermediary not withholding.
  EXPECT_TRUE(AssinaturaConfere("39616924A1   00000000001720260110FNN000000000150000000000000010050"
                                "001071000123456789092112223330001" "81N",
                                assinaturas[0]));
  // The same text with number 18 must be refused, which proves that the openssl check can tell one
  // RPS from another.
  EXPECT_FALSE(AssinaturaConfere("39616924A1   00000000001820260110FNN000000000150000000000000010050"
                                 "001071000123456789092112223330001" "81N",
                                 assinaturas[0]));
  // Here the text comes from the provider's function, already checked piece by piece above. The
  // third signature must belong to the third note.
  EXPECT_TRUE(AssinaturaConfere(TextoAssinaturaRpsISSSaoPaulo(SP(), nfse.NotasFiscais().Items(2).NFSe(), false),
                                assinaturas[2]));
  EXPECT_EQ(e.Situacao, "true");
  EXPECT_EQ(e.Lote, "7712");
  ASSERT_EQ(e.Alertas().Count(), 1);
  EXPECT_EQ(e.Alertas()[0]->Codigo, "224");
  // The quotation marks and the ampersand must come out as plain characters after both layers of
  // escaping are removed.
  EXPECT_EQ(e.Alertas()[0]->Descricao, "Aviso: \"teste\" & revisar");
  // The RPS key that comes with an alert is turned into this text, number first and then series,
  // and kept in the correction field.
  EXPECT_EQ(e.Alertas()[0]->Correcao, "Numero/Série Rps: 17/A1");
  ConferirSegredosMascarados();
}

// The batch of 50 as GerarLote makes it (the routine the benchmark
// times): nothing sent, each RPS with its signature, the whole message
// signed once and verified by xmlsec1 against the client certificate.
TEST_F(ProvedorISSSaoPaulo, LoteDe50GeradoEAssinado) {
  PrepararRota();
  nfse.NotasFiscais().Clear();
  // The days run from 1 to 28 and then start again, reaching 22 with the last note. All dates stay
  // valid and the header's range must be the 1st to the 28th.
  for (int i = 0; i < 50; ++i) Nota(std::to_string(1000 + i), 1 + i % 28);
  // GerarLote has a response object of its own, apart from Emite, so mode and batch number are set
  // here and not through Emitir.
  TNFSeEmiteResponse& g = nfse.WebService().GerarLote;
  g.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  g.Lote = "7712";
  provedor->GerarLote();
  ASSERT_TRUE(g.Sucesso) << ErrosDaRespostaNFSe(g);
  EXPECT_TRUE(Pedidos().empty());
  const std::string msg = g.XmlEnvio();
  EXPECT_NE(msg.find("<QtdRPS>50</QtdRPS>"), std::string::npos);
  EXPECT_NE(msg.find("<dtInicio>2026-01-01</dtInicio><dtFim>2026-01-28</dtFim>"), std::string::npos);
  const std::vector<std::string> assinaturas = Assinaturas(msg);
  ASSERT_EQ(assinaturas.size(), 50u);
  // Checks the last signature against the last note, which would fail if the signatures were out
  // of step with the notes.
  EXPECT_TRUE(AssinaturaConfere(TextoAssinaturaRpsISSSaoPaulo(SP(), nfse.NotasFiscais().Items(49).NFSe(), false),
                                assinaturas[49]));
  caixa.Write("lote.xml", msg);
  const auto r = caixa.Run("xmlsec1 --verify --trusted-pem '" + (servidor.Pasta() / "clientes.pem").string() +
                           "' lote.xml");
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

// The totals' form, the remitter element and the batch limits.
TEST_F(ProvedorISSSaoPaulo, CabecalhoDoLoteELimites) {
  PrepararRota();
  // Whole amounts are written without decimals, 12 and 0, while others get two places, so 10.5
  // becomes "10.50".
  const struct {
    double servicos, deducoes;
    const char* esperado;
  } totais[] = {
      {12, 0, "<ValorTotalServicos>12</ValorTotalServicos><ValorTotalDeducoes>0</ValorTotalDeducoes>"},
      {10.5, 0.25, "<ValorTotalServicos>10.50</ValorTotalServicos><ValorTotalDeducoes>0.25</ValorTotalDeducoes>"},
  };
  for (const auto& t : totais) {
    // One note at a time, so the header's totals are simply that note's values.
    nfse.NotasFiscais().Clear();
    TNFSe& n = Nota("17");
    n.Servico.Valores.ValorServicos = t.servicos;
    n.Servico.Valores.ValorDeducoes = t.deducoes;
    Emitir(TmodoEnvio::meLoteSincrono);
    EXPECT_NE(nfse.WebService().Emite.XmlEnvio().find(t.esperado), std::string::npos)
        << nfse.WebService().Emite.XmlEnvio().substr(0, 500);
  }
  // The synchronous mode uses the same operation as the asynchronous one.
  ConferirPedido(Pedidos().back(), "EnvioLoteRPS", true);
  // Eleven digits make the remitter a CPF element in place of CNPJ, and the punctuation is
  // removed.
  nfse.Configuracoes().Geral().Emitente().CNPJ = "123.456.789-09";
  Emitir(TmodoEnvio::meLoteSincrono);
  EXPECT_NE(nfse.WebService().Emite.XmlEnvio().find("<CPFCNPJRemetente><CPF>12345678909</CPF></CPFCNPJRemetente>"),
            std::string::npos);

  // Counted before the refused emissions, so the last line of the test can prove that none of them
  // reached the server.
  const size_t antes = Pedidos().size();
  nfse.NotasFiscais().Clear();
  // One more than the batch limit of 50.
  for (int i = 0; i < 51; ++i) Nota(std::to_string(100 + i));
  Emitir(TmodoEnvio::meLoteAssincrono);
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  ASSERT_EQ(Codigos(e), std::vector<std::string>{"X003"});
  EXPECT_EQ(e.Erros()[0]->Descricao, "Conjunto de RPS transmitidos (máximo de 50 RPS) excedido. Quantidade atual: 51");
  nfse.NotasFiscais().Clear();
  Nota("1");
  Nota("2");
  // The unit mode has its own limit of 1, so two notes are refused although a batch would take
  // them.
  Emitir(TmodoEnvio::meUnitario);
  ASSERT_EQ(Codigos(e), std::vector<std::string>{"X003"});
  EXPECT_EQ(e.Erros()[0]->Descricao, "Conjunto de RPS transmitidos (máximo de 1 RPS) excedido. Quantidade atual: 2");
  // An empty list gives its own code, X002, and not the one for exceeding the limit.
  nfse.NotasFiscais().Clear();
  Emitir(TmodoEnvio::meLoteAssincrono);
  EXPECT_EQ(Codigos(e), std::vector<std::string>{"X002"});
  EXPECT_EQ(Pedidos().size(), antes);
}

// One RPS and the test mode: their own operations; the single answer's
// keys read, the note itself not loaded.
TEST_F(ProvedorISSSaoPaulo, UnitarioETeste) {
  PrepararRota();
  nfse.NotasFiscais().Clear();
  Nota("17");
  Emitir(TmodoEnvio::meUnitario);
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  // Not const, because the request of the test mode is read into it further down.
  auto p = Pedidos().back();
  ConferirPedido(p, "EnvioRPS", true);
  EXPECT_EQ(p["partes"][0]["valido"], true) << p["partes"][0]["erro_xsd"];
  EXPECT_EQ(p["soapaction"], std::string(kNS) + "/ws/envioRPS");
  // The header of a single RPS stops after the remitter: no transaction flag, dates, count or
  // totals as in the batch.
  EXPECT_EQ(e.XmlEnvio().rfind(std::string("<PedidoEnvioRPS xmlns=\"") + kNS +
                                   "\"><Cabecalho xmlns=\"\" Versao=\"1\"><CPFCNPJRemetente><CNPJ>11222333000181"
                                   "</CNPJ></CPFCNPJRemetente></Cabecalho><RPS xmlns=\"\"><Assinatura>",
                               0),
            0u);
  EXPECT_EQ(e.NumeroNota, "881");
  EXPECT_EQ(e.CodigoVerificacao, "XK2P9QWE");
  EXPECT_EQ(e.ChaveNotaNacional, "35503082211222333000181000000000088126121234567890");
  EXPECT_EQ(e.NumeroRps, "17");
  EXPECT_EQ(e.SerieRps, "A1");
  // The answer brings only the keys of the new note and not its XML, so the note in the list stays
  // without one.
  EXPECT_EQ(nfse.NotasFiscais().Items(0).XmlNfse, "");

  // Sends the same note again. The operation is now the batch test, whose SOAPAction does not
  // follow the operation's name.
  Emitir(TmodoEnvio::meTeste);
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  p = Pedidos().back();
  ConferirPedido(p, "TesteEnvioLoteRPS", true);
  EXPECT_EQ(p["soapaction"], std::string(kNS) + "/ws/testeenvio");
}

// Version 2: its schema version and header without totals; in production
// its own address whatever the city says, in homologation the city's.
TEST_F(ProvedorISSSaoPaulo, Versao2) {
  // Starts in homologation, where the address must come from the city's data.
  PrepararRota("2.00", true);
  ASSERT_EQ(SP().VersaoSchema(), "2");
  nfse.NotasFiscais().Clear();
  Nota("17");
  Emitir(TmodoEnvio::meLoteAssincrono);
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  const auto p = Pedidos().back();
  ConferirPedido(p, "EnvioLoteRPS", true);
  EXPECT_NE(std::string(p["corpo"]).find("<nfe:VersaoSchema>2</nfe:VersaoSchema>"), std::string::npos);
  EXPECT_NE(e.XmlEnvio().find("<Cabecalho xmlns=\"\" Versao=\"2\">"), std::string::npos);
  // The header closes right after the count, which is where version 1 would write the totals.
  EXPECT_NE(e.XmlEnvio().find("<QtdRPS>1</QtdRPS></Cabecalho>"), std::string::npos) << e.XmlEnvio().substr(0, 400);
  // This shortened name covers both the services and the deductions totals.
  EXPECT_EQ(e.XmlEnvio().find("ValorTotal"), std::string::npos);
  EXPECT_NE(provedor->CriarServiceClient(TMetodo::tmRecepcionar)->URL.find("/hom"), std::string::npos);

  // The same version in production: the address is now compared with the provider's constant for
  // two different operations.
  PrepararRota("2.00", false);
  EXPECT_EQ(provedor->CriarServiceClient(TMetodo::tmRecepcionar)->URL, kEnderecoProducaoISSSaoPaulo2);
  EXPECT_EQ(provedor->CriarServiceClient(TMetodo::tmCancelarNFSe)->URL, kEnderecoProducaoISSSaoPaulo2);
  PrepararRota("1.00", false);
  EXPECT_EQ(provedor->CriarServiceClient(TMetodo::tmRecepcionar)->URL.find("nfews"), std::string::npos);
}

// The queries and the cancellation against the route: each message as
// the system reads it, signed and valid; the notes they bring loaded.
TEST_F(ProvedorISSSaoPaulo, ConsultasECancelamento) {
  PrepararRota();
  // Given with punctuation, so each message below must show the registration as the digits
  // 12345678.
  nfse.Configuracoes().Geral().Emitente().InscMun = "1.234.567-8";
  TWebServices& ws = nfse.WebService();
  // The start shared by the headers of the queries and the cancellation. It is left open because
  // each message adds its own elements before closing it.
  const std::string cab = "<Cabecalho xmlns=\"\" Versao=\"1\"><CPFCNPJRemetente><CNPJ>11222333000181</CNPJ>"
                          "</CPFCNPJRemetente>";

  // The query goes by batch number. RecusasDasConsultas shows that without one nothing is sent.
  ws.ConsultaSituacao.Lote = "7712";
  provedor->ConsultaSituacao();
  ASSERT_TRUE(ws.ConsultaSituacao.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaSituacao);
  ConferirPedido(Pedidos().back(), "ConsultaInformacoesLote", true);
  EXPECT_EQ(ws.ConsultaSituacao.XmlEnvio().rfind(std::string("<PedidoInformacoesLote xmlns=\"") + kNS + "\">" + cab +
                                                     "<NumeroLote>7712</NumeroLote><InscricaoPrestador>12345678"
                                                     "</InscricaoPrestador></Cabecalho><Signature",
                                                 0),
            0u)
      << ws.ConsultaSituacao.XmlEnvio();
  EXPECT_EQ(ws.ConsultaSituacao.Situacao, "true");
  EXPECT_EQ(ws.ConsultaSituacao.DescSituacao, "Lote Processado com Sucesso");

  // The batch: RPS 17's note takes its NFS-e, 18 matches none and is added.
  nfse.NotasFiscais().Clear();
  // Only RPS 17 is in the list, so the two notes of the answer show both outcomes: one filled in
  // place and one appended after it.
  Nota("17");
  ws.ConsultaLoteRps.Lote = "7712";
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  ConferirPedido(Pedidos().back(), "ConsultaLote", true);
  EXPECT_NE(ws.ConsultaLoteRps.XmlEnvio().find(cab + "<NumeroLote>7712</NumeroLote></Cabecalho>"), std::string::npos);
  ASSERT_EQ(nfse.NotasFiscais().Count(), 2);
  EXPECT_EQ(nfse.NotasFiscais().Items(0).NFSe().Numero, "881");
  EXPECT_EQ(nfse.NotasFiscais().Items(1).NFSe().Numero, "882");
  // The cancelled state comes from the answer, as the note was added without it.
  EXPECT_EQ(nfse.NotasFiscais().Items(0).NFSe().SituacaoNfse, TStatusNFSe::snCancelado);

  ws.ConsultaNFSeporRps.NumRPS = "17";
  // The ampersand in the series must be written as "&amp;", or the message would not be
  // well-formed.
  ws.ConsultaNFSeporRps.Serie = "A&1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  ConferirPedido(Pedidos().back(), "ConsultaNFe", true);
  EXPECT_NE(ws.ConsultaNFSeporRps.XmlEnvio().find(cab + "</Cabecalho><Detalhe xmlns=\"\"><ChaveRPS><InscricaoPrestador>"
                                                        "12345678</InscricaoPrestador><SerieRPS>A&amp;1</SerieRPS>"
                                                        "<NumeroRPS>17</NumeroRPS></ChaveRPS></Detalhe>"),
            std::string::npos)
      << ws.ConsultaNFSeporRps.XmlEnvio();

  // By number, whatever other kind than the period ones.
  TNFSeConsultaNFSeResponse& c = ws.ConsultaNFSe;
  // All three kinds must lead to the same operation and the same key, with the start number as the
  // only one used.
  for (TtpConsulta tipo : {TtpConsulta::tcPorNumero, TtpConsulta::tcPorFaixa, TtpConsulta::tcPorChave}) {
    c.InfConsultaNFSe().tpConsulta = tipo;
    c.InfConsultaNFSe().NumeroIniNFSe = "881";
    provedor->ConsultaNFSe();
    ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
    ConferirPedido(Pedidos().back(), "ConsultaNFe", true);
    EXPECT_NE(c.XmlEnvio().find("<ChaveNFe><InscricaoPrestador>12345678</InscricaoPrestador><NumeroNFe>881</NumeroNFe>"
                                "</ChaveNFe>"),
              std::string::npos);
  }

  // Periods: the taker's registration only with digits; the page as
  // asked.
  c.InfConsultaNFSe().tpConsulta = TtpConsulta::tcServicoPrestado;
  // Provider document and registration are both given with punctuation and must be sent as digits.
  c.InfConsultaNFSe().CNPJPrestador = "11.222.333/0001-81";
  c.InfConsultaNFSe().IMPrestador = "1.234.567-8";
  c.InfConsultaNFSe().DataInicial = vero::rtl::EncodeDate(2026, 1, 1);
  c.InfConsultaNFSe().DataFinal = vero::rtl::EncodeDate(2026, 1, 31);
  // A page other than the first, so that a fixed page number could not pass.
  c.InfConsultaNFSe().Pagina = 2;
  provedor->ConsultaNFSe();
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  auto p = Pedidos().back();
  ConferirPedido(p, "ConsultaNFeEmitidas", true);
  EXPECT_EQ(p["partes"][0]["valido"], true) << p["partes"][0]["erro_xsd"];
  EXPECT_EQ(p["soapaction"], std::string(kNS) + "/ws/consultaNFeEmitidas");
  EXPECT_NE(c.XmlEnvio().find(cab + "<CPFCNPJ><CNPJ>11222333000181</CNPJ></CPFCNPJ><Inscricao>12345678</Inscricao>"
                                    "<dtInicio>2026-01-01</dtInicio><dtFim>2026-01-31</dtFim>"
                                    "<NumeroPagina>2</NumeroPagina></Cabecalho>"),
            std::string::npos)
      << c.XmlEnvio();
  // The dates set for the previous query are still in the object, so only the kind and the taker
  // are changed.
  c.InfConsultaNFSe().tpConsulta = TtpConsulta::tcServicoTomado;
  c.InfConsultaNFSe().CNPJTomador = "123.456.789-09";
  // With no registration the element is left out, so the start date must follow the taker's
  // document directly.
  c.InfConsultaNFSe().IMTomador = "";
  provedor->ConsultaNFSe();
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  ConferirPedido(Pedidos().back(), "ConsultaNFeRecebidas", true);
  EXPECT_NE(c.XmlEnvio().find("<CPFCNPJ><CPF>12345678909</CPF></CPFCNPJ><dtInicio>"), std::string::npos)
      << c.XmlEnvio();

  // The cancellation: its signature opens over the registration's eight
  // digits and the padded number; the message carries both unpadded.
  TNFSeCancelaNFSeResponse& k = ws.CancelaNFSe;
  k.InfCancelamento().NumeroNFSe = "123";
  provedor->CancelaNFSe();
  ASSERT_TRUE(k.Sucesso) << ErrosDaRespostaNFSe(k);
  p = Pedidos().back();
  ConferirPedido(p, "CancelamentoNFe", true);
  EXPECT_EQ(p["partes"][0]["valido"], true) << p["partes"][0]["erro_xsd"];
  EXPECT_EQ(p["soapaction"], std::string(kNS) + "/ws/cancelamentoNFe");
  // The number goes out as 123, while the signature checked below was made over its padded form.
  const std::string canc = k.XmlEnvio();
  EXPECT_NE(canc.find(cab + "<transacao>false</transacao></Cabecalho><Detalhe xmlns=\"\"><ChaveNFe>"
                            "<InscricaoPrestador>12345678</InscricaoPrestador><NumeroNFe>123</NumeroNFe></ChaveNFe>"
                            "<AssinaturaCancelamento>"),
            std::string::npos)
      << canc;
  // Twenty-four is the length of "<AssinaturaCancelamento>", so this is the first character of the
  // signature.
  const size_t ini = canc.find("<AssinaturaCancelamento>") + 24;
  const std::string assinatura = canc.substr(ini, canc.find("</AssinaturaCancelamento>") - ini);
  // Eight digits of the registration and then 123 filled with zeros to twelve, the same form
  // TextoDaAssinaturaDoCancelamento expects.
  EXPECT_TRUE(AssinaturaConfere("12345678000000000123", assinatura));
  EXPECT_EQ(k.Situacao, "true");
}

// What each query refuses before anything is sent, in its order.
TEST_F(ProvedorISSSaoPaulo, RecusasDasConsultas) {
  PrepararRota();
  TWebServices& ws = nfse.WebService();
  // Nothing has been filled in, so both batch queries must refuse with X111 for the missing batch
  // number.
  provedor->ConsultaSituacao();
  EXPECT_EQ(Codigos(ws.ConsultaSituacao), std::vector<std::string>{"X111"});
  provedor->ConsultaLoteRps();
  EXPECT_EQ(Codigos(ws.ConsultaLoteRps), std::vector<std::string>{"X111"});
  provedor->ConsultaNFSeporRps();
  EXPECT_EQ(Codigos(ws.ConsultaNFSeporRps), std::vector<std::string>{"X102"});
  // With the number given, the check moves on to the series, which shows that the number is tested
  // first.
  ws.ConsultaNFSeporRps.NumRPS = "17";
  provedor->ConsultaNFSeporRps();
  EXPECT_EQ(Codigos(ws.ConsultaNFSeporRps), std::vector<std::string>{"X103"});
  TNFSeConsultaNFSeResponse& c = ws.ConsultaNFSe;
  // An untouched query object is treated as a query by number and refused because the number is
  // missing.
  provedor->ConsultaNFSe();
  EXPECT_EQ(Codigos(c), std::vector<std::string>{"X108"});
  // The rows fill in one more field at a time, which fixes the order of the checks: first the
  // document, then the start date, then the end date. Provider and taker have their own codes for
  // the missing document, X137 and X127, and share X115 for the start date.
  const struct {
    TtpConsulta tipo;
    void (*preencher)(TInfConsultaNFSe&);
    const char* codigo;
  } casos[] = {
      {TtpConsulta::tcServicoPrestado, [](TInfConsultaNFSe&) {}, "X137"},
      {TtpConsulta::tcServicoPrestado, [](TInfConsultaNFSe& i) { i.CNPJPrestador = "1"; }, "X115"},
      {TtpConsulta::tcServicoPrestado,
       [](TInfConsultaNFSe& i) {
         // Any date other than zero counts as given, so 1 is enough. With the end date still zero
         // the refusal is X116.
         i.CNPJPrestador = "1";
         i.DataInicial = 1;
       },
       "X116"},
      {TtpConsulta::tcServicoTomado, [](TInfConsultaNFSe& i) { i.DataInicial = i.DataFinal = 1; }, "X127"},
      {TtpConsulta::tcServicoTomado, [](TInfConsultaNFSe& i) { i.CNPJTomador = "1"; }, "X115"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.codigo);
    // Puts a fresh set of parameters in place, so a document or date from the row before cannot
    // satisfy a check.
    c.InfConsultaNFSe() = TInfConsultaNFSe();
    c.InfConsultaNFSe().tpConsulta = caso.tipo;
    caso.preencher(c.InfConsultaNFSe());
    provedor->ConsultaNFSe();
    EXPECT_EQ(Codigos(c), std::vector<std::string>{caso.codigo});
  }
  provedor->CancelaNFSe();
  EXPECT_EQ(Codigos(ws.CancelaNFSe), std::vector<std::string>{"X108"});
  // None of the refusals above may have sent anything.
  EXPECT_TRUE(Pedidos().empty());
}

// The answers the system may give: errors with the RPS key, alerts without
// a text, situations, replies without notes, empty ones.
TEST_F(ProvedorISSSaoPaulo, Respostas) {
  PrepararEco();
  TWebServices& ws = nfse.WebService();
  nfse.NotasFiscais().Clear();
  // One note must be in the list, or the emission would be refused with X002 before the prepared
  // reply is ever read.
  Nota("17");
  // The reply holds an alert with an empty description and two errors, the first with an RPS key
  // and the second without.
  servidor.DefinirRespostaNFSe(
      200, RespostaSP("EnvioLoteRPS",
                      std::string("<RetornoEnvioLoteRPS xmlns=\"") + kNS +
                          "\"><Cabecalho xmlns=\"\" Versao=\"1\"><Sucesso>false</Sucesso></Cabecalho>"
                          "<Alerta xmlns=\"\"><Codigo>1</Codigo><Descricao></Descricao></Alerta>"
                          "<Erro xmlns=\"\"><Codigo>1206</Codigo><Descricao>Data &amp; \"hora\"</Descricao>"
                          "<ChaveRPS><InscricaoPrestador>1</InscricaoPrestador><SerieRPS>A</SerieRPS>"
                          "<NumeroRPS>15</NumeroRPS></ChaveRPS></Erro><Erro xmlns=\"\"><Codigo>2</Codigo>"
                          "<Descricao>Outro</Descricao></Erro></RetornoEnvioLoteRPS>"));
  Emitir(TmodoEnvio::meLoteAssincrono);
  TNFSeEmiteResponse& e = ws.Emite;
  EXPECT_FALSE(e.Sucesso);
  EXPECT_EQ(e.Situacao, "false");
  EXPECT_EQ(Codigos(e), (std::vector<std::string>{"1206", "2"}));
  EXPECT_EQ(e.Erros()[0]->Descricao, "Data & \"hora\"");
  // Built from the key inside the error, 15 and A, and not from the note that was sent, which is
  // number 17.
  EXPECT_EQ(e.Erros()[0]->Correcao, "Numero/Série Rps: 15/A");
  // An error without a key leaves the correction empty, and nothing is carried over from the error
  // before it.
  EXPECT_EQ(e.Erros()[1]->Correcao, "");
  // The alert has a code but no text, and that is not enough for it to be kept.
  EXPECT_EQ(e.Alertas().Count(), 0);

  // Only the NFS-e key: the RPS fields stay empty.
  servidor.DefinirRespostaNFSe(
      200, RespostaSP("EnvioRPS", std::string("<RetornoEnvioRPS xmlns=\"") + kNS +
                                      "\"><Cabecalho xmlns=\"\" Versao=\"1\"><Sucesso>true</Sucesso></Cabecalho>"
                                      "<ChaveNFeRPS xmlns=\"\"><ChaveNFe><NumeroNFe>9</NumeroNFe><CodigoVerificacao>"
                                      "CV</CodigoVerificacao><ChaveNotaNacional>K</ChaveNotaNacional></ChaveNFe>"
                                      "</ChaveNFeRPS></RetornoEnvioRPS>"));
  Emitir(TmodoEnvio::meUnitario);
  EXPECT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.NumeroNota, "9");
  EXPECT_EQ(e.CodigoVerificacao, "CV");
  EXPECT_EQ(e.ChaveNotaNacional, "K");
  // The RPS number is taken from the answer alone. The note sent was number 17, and that is not
  // used to fill the gap.
  EXPECT_EQ(e.NumeroRps, "");
  EXPECT_EQ(e.SerieRps, "");

  // The description depends on the value "false" alone: an answer without the element leaves the
  // situation empty and still gets the success text.
  const struct {
    const char* nome;
    std::string cabecalho;
    const char* situacao;
    const char* descricao;
  } situacoes[] = {
      {"error", "<Cabecalho><Sucesso>false</Sucesso></Cabecalho>", "false", "Lote Processado com Erro"},
      {"no Sucesso", "<Cabecalho></Cabecalho>", "", "Lote Processado com Sucesso"},
  };
  // Any batch number will do, since the echo route ignores it, but without one the query would be
  // refused before sending.
  ws.ConsultaSituacao.Lote = "1";
  for (const auto& s : situacoes) {
    SCOPED_TRACE(s.nome);
    servidor.DefinirRespostaNFSe(200, RespostaSP("ConsultaInformacoesLote", "<RetornoInformacoesLote>" + s.cabecalho +
                                                                                "</RetornoInformacoesLote>"));
    provedor->ConsultaSituacao();
    EXPECT_EQ(ws.ConsultaSituacao.Situacao, s.situacao);
    EXPECT_EQ(ws.ConsultaSituacao.DescSituacao, s.descricao);
  }

  // No note: X203 after the situation is read.
  ws.ConsultaLoteRps.Lote = "1";
  // The answer reports success but carries no note.
  servidor.DefinirRespostaNFSe(
      200, RespostaSP("ConsultaLote", "<RetornoConsulta><Cabecalho><Sucesso>true</Sucesso></Cabecalho>"
                                      "</RetornoConsulta>"));
  provedor->ConsultaLoteRps();
  EXPECT_EQ(Codigos(ws.ConsultaLoteRps), std::vector<std::string>{"X203"});
  EXPECT_EQ(ws.ConsultaLoteRps.Situacao, "true");

  // Three notes: by NFS-e number, by RPS number, and a new one.
  nfse.NotasFiscais().Clear();
  // The first note already has NFS-e number 500 and the second only its RPS number, so each can be
  // found in a different way.
  Nota("17").Numero = "500";
  Nota("18");
  // The first entry names RPS 99, which no note has, so it can only be matched by number 500. The
  // second is matched by RPS 18. The third has no RPS key and must be added.
  servidor.DefinirRespostaNFSe(
      200, RespostaSP("ConsultaLote",
                      "<RetornoConsulta><NFe><ChaveNFe><NumeroNFe>500</NumeroNFe></ChaveNFe><ChaveRPS><NumeroRPS>99"
                      "</NumeroRPS></ChaveRPS><StatusNFe>N</StatusNFe></NFe><NFe><ChaveNFe><NumeroNFe>501</NumeroNFe>"
                      "</ChaveNFe><ChaveRPS><NumeroRPS>18</NumeroRPS></ChaveRPS><StatusNFe>N</StatusNFe></NFe><NFe>"
                      "<ChaveNFe><NumeroNFe>502</NumeroNFe></ChaveNFe><StatusNFe>C</StatusNFe></NFe>"
                      "</RetornoConsulta>"));
  provedor->ConsultaLoteRps();
  EXPECT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  ASSERT_EQ(nfse.NotasFiscais().Count(), 3);
  EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("<NumeroNFe>500</NumeroNFe>"), std::string::npos);
  EXPECT_NE(nfse.NotasFiscais().Items(1).XmlNfse.find("<NumeroNFe>501</NumeroNFe>"), std::string::npos);
  EXPECT_EQ(nfse.NotasFiscais().Items(2).NFSe().Numero, "502");
  // The C in the third entry's status becomes the cancelled situation of the new note.
  EXPECT_EQ(nfse.NotasFiscais().Items(2).NFSe().SituacaoNfse, TStatusNFSe::snCancelado);

  // A cancellation refused.
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "123";
  servidor.DefinirRespostaNFSe(
      200, RespostaSP("CancelamentoNFe", "<RetornoCancelamentoNFe><Cabecalho><Sucesso>false</Sucesso></Cabecalho>"
                                         "<Erro><Codigo>3</Codigo><Descricao>Ja cancelada</Descricao></Erro>"
                                         "</RetornoCancelamentoNFe>"));
  provedor->CancelaNFSe();
  EXPECT_FALSE(ws.CancelaNFSe.Sucesso);
  EXPECT_EQ(ws.CancelaNFSe.Situacao, "false");
  // The list holds only the service's own code, so the refusal adds no further error of the
  // provider's.
  EXPECT_EQ(Codigos(ws.CancelaNFSe), std::vector<std::string>{"3"});

  // The provider's period query writes its registration element even
  // empty (which the v01 schema refuses).
  TNFSeConsultaNFSeResponse& c = ws.ConsultaNFSe;
  c.InfConsultaNFSe().tpConsulta = TtpConsulta::tcServicoPrestado;
  c.InfConsultaNFSe().CNPJPrestador = "11222333000181";
  // The registration is never set in this test, and one day serves as both ends of the period. The
  // route still returns the cancellation's reply, so only the message sent is examined.
  c.InfConsultaNFSe().DataInicial = c.InfConsultaNFSe().DataFinal = vero::rtl::EncodeDate(2026, 2, 3);
  provedor->ConsultaNFSe();
  EXPECT_NE(c.XmlEnvio().find("</CPFCNPJ><Inscricao></Inscricao><dtInicio>2026-02-03</dtInicio>"), std::string::npos)
      << c.XmlEnvio();

  // An empty answer, a damaged one.
  servidor.DefinirRespostaNFSe(
      200, "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<soap:Body></soap:Body></soap:Envelope>");
  provedor->CancelaNFSe();
  EXPECT_FALSE(ws.CancelaNFSe.Sucesso);
  // Ends the test if there is no error, because the next line reads the first one.
  ASSERT_GE(ws.CancelaNFSe.Erros().Count(), 1);
  EXPECT_EQ(ws.CancelaNFSe.Erros()[0]->Codigo, "X201") << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  // The inner document breaks off after two opening tags while the envelope around it is complete,
  // so the failure comes only when the unescaped answer is parsed. It must end as error X999 in
  // the response and not as an exception out of the call.
  servidor.DefinirRespostaNFSe(200, RespostaSP("CancelamentoNFe", "<RetornoCancelamentoNFe><Cabecalho>"));
  provedor->CancelaNFSe();
  EXPECT_FALSE(ws.CancelaNFSe.Sucesso);
  ASSERT_GE(ws.CancelaNFSe.Erros().Count(), 1);
  EXPECT_EQ(ws.CancelaNFSe.Erros()[0]->Codigo, "X999") << ErrosDaRespostaNFSe(ws.CancelaNFSe);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
