// ISSCampinas through the factory: in its own layout against the stand-in's
// "isscampinas" row (Campinas's description: the message as CDATA in
// "mensagemXml", each request judged by its DSF schema, the signed ones
// checked), on the echo route for the answers the system may give, its
// RPS signature text piece by piece and its RSA-SHA1 signature checked
// with openssl; on ABRASF 2.03, the messages without a namespace inside
// one "nfse" operation element, judged by the 2.03 schema.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeXIniReader.h"
#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/tests/nfse/ProvedorProprios.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuEscapar.h"
#include "testsupport/JuizAssinatura.h"

namespace vero::documents::nfse::testes {
namespace {

using vero::rtl::EncodeDate;

// The namespace Campinas's description binds its operations to.
const char* const kNameSpaceCampinas = "http://proces.wsnfe2.dsfnet.com.br";
// Starts with a blank because it is appended straight after an element name, before the closing
// bracket of the tag.
const char* const kNameSpaceLote = " xmlns:ns1=\"http://localhost:8080/WsNFe2/lote\"";

// A SOAP reply of the system: the answer escaped in "<operation>Return".
std::string RespostaCampinas(const std::string& AOperacao, const std::string& AConteudo) {
  // The answer travels as text inside the Return element, so it is escaped whole, with its own XML
  // declaration. Once unescaped it is a separate document: ns1 may mean the operations' namespace
  // out here and the batch namespace inside without a clash.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope "
         "xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body><ns1:" +
         AOperacao + "Response xmlns:ns1=\"" + kNameSpaceCampinas + "\"><" + AOperacao + "Return>" +
         vero::foundation::EscaparTextoXml("<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + AConteudo) + "</" +
         AOperacao + "Return></ns1:" + AOperacao + "Response></soapenv:Body></soapenv:Envelope>";
}

// Gives the codes in the order they were recorded. Tests compare the whole list, so an unexpected
// extra error fails them just as a missing one does.
std::vector<std::string> Codigos(TNFSeWebserviceResponse& r) {
  std::vector<std::string> c;
  for (int i = 0; i < r.Erros().Count(); ++i) c.push_back(r.Erros()[i]->Codigo);
  return c;
}

// Takes the text between the first plain opening tag and the first closing tag, so an element with
// a prefix or attributes isn't found, and entities stay escaped. For QtdRPS holding 3 at the start
// of a text, the value begins at 6 + 2 = 8 and the closing tag at 9, which leaves one character.
// An absent element gives a marker instead of "", so it can't pass for an empty one.
std::string Conteudo(const std::string& AXml, const std::string& ANome) {
  const size_t i = AXml.find("<" + ANome + ">");
  const size_t f = AXml.find("</" + ANome + ">");
  if (i == std::string::npos || f == std::string::npos) return "(ausente)";
  return AXml.substr(i + ANome.size() + 2, f - i - ANome.size() - 2);
}

// Drives the provider from end to end. PrepararCampinas comes first because it creates provedor;
// then NotasDoIni fills the note list, Emitir sends it, and Ultimo gives back what the server
// received. The response objects live in nfse and are reused by later calls in the same test.
class ProvedorISSCampinas : public TRotaWsdlTeste {
 protected:
  // Campinas itself (its TOM code is what the schemas want), its services
  // at the stand-in: the WSDL row or, with AEco, the echo route.
  void PrepararCampinas(bool AEco = false, const std::string& AVersao = "1.00") {
    // The WSDL row judges the request and answers by itself. The echo route returns whatever
    // DefinirRespostaNFSe was last given, which the tests of odd answers need.
    const std::string endereco = AEco ? servidor.URLNFSe("eco-isscampinas") : servidor.URLNFSe("wsdl/isscampinas");
    // Production and homologation get the same address and namespace, so the requests reach the
    // local server whichever environment is configured.
    Preparar({.Provedor = "ISSCampinas",
              .Versao = AVersao,
              .Rota = "isscampinas",
              .LinhasCidade = "[3509502]\nNome=Campinas\nUF=SP\nProvedor=ISSCampinas\nVersao=" + AVersao +
                              "\nProRecepcionar=" + endereco + "\nHomRecepcionar=" + endereco +
                              "\nProNameSpace=" + kNameSpaceCampinas + "\nHomNameSpace=" + kNameSpaceCampinas + "\n"});
    // The DSF request schemas, where the provider validates its messages.
    const std::string destino = pasta.Path("Schemas/ISSCampinas/" + AVersao);
    std::filesystem::create_directories(destino);
    // Overwriting lets the same folder be prepared more than once; without that option copy_file
    // reports an error when the target already exists.
    for (const auto& a : std::filesystem::directory_iterator(
             std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/DSF"))
      if (a.is_regular_file())
        std::filesystem::copy_file(a.path(), destino + "/" + a.path().filename().string(),
                                   std::filesystem::copy_options::overwrite_existing);
    if (AVersao == "2.03") {
      // The messages go in no namespace and the provider validates them:
      // the published 2.03 schema without its target namespace, beside its
      // signature schema.
      const std::string tiplan =
          std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/TIPLAN/";
      std::ifstream f(tiplan + "nfse_v2-03.xsd", std::ios::binary);
      // Reads the file whole, byte for byte, so the search that follows sees the attributes
      // exactly as the schema has them.
      std::string xsd((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
      const std::string alvo =
          "targetNamespace=\"http://www.abrasf.org.br/nfse.xsd\" xmlns=\"http://www.abrasf.org.br/nfse.xsd\"";
      // Both attributes have to go together. The first puts the declared elements in the namespace
      // and the second makes unprefixed type references look there; with only one removed, the
      // references and the declarations would no longer meet.
      const size_t p = xsd.find(alvo);
      // Guards the erase: with npos it would throw, and an untouched schema would refuse each
      // message that carries no namespace.
      ASSERT_NE(p, std::string::npos);
      xsd.erase(p, alvo.size());
      // The stream is a temporary, so it is flushed and closed at the end of this statement and
      // the schema is complete on disk before a message is validated.
      std::ofstream(destino + "/nfse.xsd", std::ios::binary) << xsd;
      std::filesystem::copy_file(tiplan + "xmldsig-core-schema20020212.xsd",
                                 destino + "/xmldsig-core-schema20020212.xsd",
                                 std::filesystem::copy_options::overwrite_existing);
    }
    nfse.Configuracoes().Arquivos().SetPathSchemas(pasta.Path("Schemas") + "/");
    // Must match the section name in the city lines above, since this code selects the city whose
    // provider CriarProvedor builds. The schema path and the code are both set before that call.
    nfse.Configuracoes().Geral().SetCodigoMunicipio(3509502);
    nfse.CriarProvedor();
    // Taken again after each CriarProvedor. A test that prepares a second version must use the new
    // pointer and not one it kept from the first.
    provedor = dynamic_cast<TVozuNFSeXProvider*>(nfse.Provider());
    ASSERT_NE(provedor, nullptr);
    auto& e = nfse.Configuracoes().Geral().Emitente();
    // The schema's registration has six to eleven digits.
    e.InscMun = "123456";
    // Outer blanks, accents and markup characters in one name: the header is expected to carry it
    // trimmed, without accents and with the ampersand and the angle brackets escaped.
    e.RazSocial = " Construção & <Cia> ";
  }
  // Notes of the INI fixture numbered from 42, issued on these days of
  // March 2024, taxed out of the city by their RPS kind.
  void NotasDoIni(std::initializer_list<int> dias) {
    // Starts from an empty list, so a second call in the same test replaces the notes instead of
    // adding to them.
    nfse.NotasFiscais().Clear();
    // The numbers follow the order of the list and not the dates: for the days 10, 2 and 15 the
    // notes are 42, 43 and 44. Other tests rely on the first note being 42.
    int numero = 42;
    for (int dia : dias) {
      TNFSe& n = nfse.NotasFiscais().New().NFSe();
      ASSERT_TRUE(LerIniNFSe(RegistroFixtura("issdsf-rps.ini"), n, *provedor));
      n.IdentificacaoRps.Numero = std::to_string(numero++);
      // A date-time is a day count plus a fraction of a day, so adding the two parts gives 9:15 on
      // that day. The signature text keeps only the day.
      n.DataEmissao = EncodeDate(2024, 3, dia) + vero::rtl::EncodeTime(9, 15, 0, 0);
      n.DataEmissaoRps = n.DataEmissao;
      // This kind has the letter F, which is what the hand-written signature text expects after
      // the date.
      n.TipoTributacaoRPS = TTipoTributacaoRPS::ttTribforaMun;
    }
  }
  // The batch number is 7 in each run, which the tests find again as Lote_7. The automatic mode
  // follows the provider's configured mode, a synchronous batch, and so calls enviarSincrono.
  void Emitir(TmodoEnvio AModo = TmodoEnvio::meAutomatico) {
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.Lote = "7";
    e.ModoEnvio = AModo;
    provedor->Emite();
  }
  nlohmann::json Ultimo() const {
    const std::vector<nlohmann::json> v = Pedidos();
    // Calling back() on an empty vector is undefined. The fatal assertions of gtest can't be used
    // in a function that returns a value, so this records a failure and hands back an empty
    // object.
    if (v.empty()) {
      ADD_FAILURE() << "nenhum pedido";
      return nlohmann::json::object();
    }
    return v.back();
  }
};

// The signature text of the system's example, then one change at a time.
TEST(ISSCampinasAssinaturaRps, TextoPecaPorPeca) {
  // The starting note that each case changes in one respect. Its values carry punctuation and a
  // time of day, so the expected pieces also show what is stripped.
  const auto base = [](TNFSe& n) {
    n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "12345";
    n.IdentificacaoRps.Serie = "1";
    n.IdentificacaoRps.Numero = "987";
    n.DataEmissao = EncodeDate(2025, 1, 2) + vero::rtl::EncodeTime(23, 59, 0, 0);
    // Another date on the RPS: the note's issue date is the one signed.
    n.DataEmissaoRps = EncodeDate(2025, 2, 3);
    n.SituacaoNfse = TStatusNFSe::snNormal;
    n.Servico.Valores.IssRetido = TnfseIssRetido::stRetencao;
    n.Servico.Valores.ValorServicos = 250;
    n.Servico.Valores.ValorDeducoes = 10.5;
    n.Servico.CodigoCnae = "6201-5/01";
    n.Tomador.IdentificacaoTomador.CNPJCPF = "123.456.789-09";
    // The intermediary is no part of it.
    n.Intermediario.IdentificacaoIntermediario.CNPJCPF = "98765432000199";
  };
  // Fixed widths: the registration takes 11 digits filled with zeros on the left, the series 5
  // characters filled with blanks on the right, the number 12 digits and the date 8.
  const std::string im = "00000012345", serie = "1    ", numero = "000000000987", data = "20250102";
  // The amounts are in cents, 15 digits each: 250 gives 25000 and 10.5 gives 1050. The activity
  // code keeps its digits and is filled to 10. The taker is a kind digit and 14 digits: 1 for a
  // CPF, 2 for a CNPJ, and 3 for a missing document or one of another length.
  const std::string valores = "000000000025000000000000001050", cnae = "0006201501", cpf = "100012345678909";
  // Between the date and the amounts stand the tax letter filled to two places, the situation (N
  // normal, C substituted) and the withholding (S or N). Where a situation or withholding has no
  // letter the piece is left out and the text gets shorter, while an empty tax letter still takes
  // its two blanks.
  const struct {
    const char* caso;
    void (*ajuste)(TNFSe&);
    std::string tributacao;
    std::string texto;
  } casos[] = {
      {"the example", [](TNFSe&) {}, "F", im + serie + numero + data + "F NS" + valores + cnae + cpf},
      {"substituted", [](TNFSe& n) { n.SituacaoNfse = TStatusNFSe::snSubstituido; }, "F",
       im + serie + numero + data + "F CS" + valores + cnae + cpf},
      {"cancelled: no situation piece", [](TNFSe& n) { n.SituacaoNfse = TStatusNFSe::snCancelado; }, "F",
       im + serie + numero + data + "F S" + valores + cnae + cpf},
      {"not withheld", [](TNFSe& n) { n.Servico.Valores.IssRetido = TnfseIssRetido::stNormal; }, "F",
       im + serie + numero + data + "F NN" + valores + cnae + cpf},
      {"withheld by substitution: no piece",
       [](TNFSe& n) { n.Servico.Valores.IssRetido = TnfseIssRetido::stSubstituicao; }, "F",
       im + serie + numero + data + "F N" + valores + cnae + cpf},
      {"a CNPJ taker", [](TNFSe& n) { n.Tomador.IdentificacaoTomador.CNPJCPF = "12.345.678/0001-95"; }, "F",
       im + serie + numero + data + "F NS" + valores + cnae + "212345678000195"},
      {"no taker document", [](TNFSe& n) { n.Tomador.IdentificacaoTomador.CNPJCPF = ""; }, "F",
       im + serie + numero + data + "F NS" + valores + cnae + "300000000000000"},
      {"a document of other length", [](TNFSe& n) { n.Tomador.IdentificacaoTomador.CNPJCPF = "12345"; }, "F",
       im + serie + numero + data + "F NS" + valores + cnae + "300000000012345"},
      {"a kind without a letter", [](TNFSe&) {}, "", im + serie + numero + data + "  NS" + valores + cnae + cpf},
      {"long number and series keep their first characters",
       [](TNFSe& n) {
         // 14 characters where 12 fit, and 7 in the series where 5 fit: both are cut at the end,
         // so the last characters don't enter the signature.
         n.IdentificacaoRps.Numero = "12345678901234";
         n.IdentificacaoRps.Serie = "ABCDEFG";
       },
       "F", im + "ABCDE" + "123456789012" + data + "F NS" + valores + cnae + cpf},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // A new note for each case, filled before the adjustment: a change can't leak into the next
    // case, and base can't undo it.
    TNFSe n;
    base(n);
    c.ajuste(n);
    EXPECT_EQ(TextoAssinaturaRpsISSCampinas(n, c.tributacao), c.texto);
  }
  TNFSe n;
  base(n);
  // 11 + 5 + 12 + 8 + 2 + 1 + 1 + 15 + 15 + 10 + 15 = 95. A cancelled note loses the one-character
  // situation and comes to 94.
  EXPECT_EQ(TextoAssinaturaRpsISSCampinas(n, "F").size(), 95u);
  n.SituacaoNfse = TStatusNFSe::snCancelado;
  EXPECT_EQ(TextoAssinaturaRpsISSCampinas(n, "F").size(), 94u);
}

TEST_F(ProvedorISSCampinas, FabricaEConfiguracao) {
  PrepararCampinas();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderISSCampinas*>(provedor), nullptr);
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_EQ(g.QuebradeLinha, "<br >");
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meLoteSincrono);
  EXPECT_EQ(g.MaxRpsLote, 50);
  // The three services left out agree with the modes in use: there is no single-note sending, no
  // substitution and no query of the batch situation.
  const auto& s = g.ServicosDisponibilizados;
  EXPECT_TRUE(s.EnviarLoteAssincrono && s.EnviarLoteSincrono && s.ConsultarLote && s.ConsultarRps &&
              s.ConsultarNfse && s.ConsultarSeqRps && s.CancelarNfse && s.TestarEnvio);
  EXPECT_FALSE(s.EnviarUnitario || s.SubstituirNfse || s.ConsultarSituacao);
  const TConfigAssinar& a = provedor->GetConfigAssinar();
  EXPECT_TRUE(a.LoteRps && a.ConsultarNFSeRps && a.ConsultarNFSe && a.CancelarNFSe);
  // The RPS elements get no XML signature of their own in this layout. Each note carries instead
  // the signature of its fixed-width text, and the batch around them is signed.
  EXPECT_FALSE(a.ConsultarLote || a.Rps || a.RpsGerarNFSe);
  EXPECT_EQ(provedor->GetConfigMsgDados().Prefixo, "ns1");
  EXPECT_EQ(provedor->GetConfigSchemas().ConsultarSeqRps, "ConsultaSeqRps.xsd");
  EXPECT_EQ(provedor->GetConfigSchemas().GerarNFSe, "***");
  // The RPS kinds by their letters; two kinds have none.
  EXPECT_EQ(provedor->TipoTributacaoRPSToStr(TTipoTributacaoRPS::ttTribforaMun), "F");
  EXPECT_EQ(provedor->TipoTributacaoRPSToStr(TTipoTributacaoRPS::ttSimplesNacional), "");
  EXPECT_EQ(provedor->TipoTributacaoRPSToStr(TTipoTributacaoRPS::ttRetidonoMun), "");
  // The deduction kinds are the framework's, not ISSDSF's names.
  EXPECT_NE(provedor->TipoDeducaoToStr(TTipoDeducao::tdMapaConstCivil), "Mapa de Const. Civil");
  // The writer is Campinas's; the note is read by the DSF reader.
  TNFSe n;
  EXPECT_EQ(provedor->CriarGeradorXml(n)->ClassName(), "TNFSeW_ISSCampinas");

  // Preparing again with the other version replaces the provider, so the same city now yields the
  // ABRASF class and its own writer.
  PrepararCampinas(false, "2.03");
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderISSCampinas203*>(provedor), nullptr);
  EXPECT_EQ(provedor->CriarGeradorXml(n)->ClassName(), "TNFSeW_ISSCampinas203");
}

// Three notes in a synchronous batch: the header's dates, count, totals
// and the list's transaction flag; the batch valid by its schema and
// signed at the stand-in; the first note's signature verified with
// openssl over its text written out by hand; the receipt read.
TEST_F(ProvedorISSCampinas, EmiteLoteAssinadoELeORecibo) {
  PrepararCampinas();
  // The days are out of order, so the header's dates must come from the earliest and the latest
  // note, the 2nd and the 15th, and not from the first and the last in the list.
  NotasDoIni({10, 2, 15});
  TNotasFiscais& notas = nfse.NotasFiscais();
  // The notes say yes; the list says no, and the list is what counts.
  notas.Transacao = false;
  // Items totalling 1234.5, no deductions; the taxation by the service's
  // kind differs from the RPS kind, which is what is signed.
  notas.Items(0).NFSe().Servico.Tributacao = TTributacao::ttIsentaISS;
  // The second note comes to 100 + 34.5 = 134.5 and the third to 0. With the 1100 that the first
  // keeps from the INI, the header's total is 1234.5.
  notas.Items(1).NFSe().Servico.ItemServico.Items(0)->ValorTotal = 100;
  notas.Items(1).NFSe().Servico.ItemServico.Items(1)->ValorTotal = 34.5;
  notas.Items(2).NFSe().Servico.ItemServico.Items(0)->ValorTotal = 0;
  notas.Items(2).NFSe().Servico.ItemServico.Items(1)->ValorTotal = 0;
  Emitir();
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  // Checked before Ultimo is read: if the provider refused the batch by itself nothing was sent,
  // and its errors are the useful message.
  ASSERT_FALSE(Pedidos().empty()) << ErrosDaRespostaNFSe(e);
  const auto p = Ultimo();
  ConferirPedido(p, "enviarSincrono", true);
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e) << p["recusa"];
  const std::string& msg = e.XmlEnvio();
  // The root's declarations are compared in their exact order, and the match has to lie at
  // position 0. The city goes as 6291, not as the 3509502 that selects it in the configuration.
  EXPECT_EQ(msg.rfind("<ns1:ReqEnvioLoteRPS xmlns:ns1=\"http://localhost:8080/WsNFe2/lote\" "
                      "xmlns:tipos=\"http://localhost:8080/WsNFe2/tp\" "
                      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                      "xsi:schemaLocation=\"http://localhost:8080/WsNFe2/lote "
                      "http://localhost:8080/WsNFe2/xsd/ReqEnvioLoteRPS.xsd\"><Cabecalho><CodCidade>6291</CodCidade>",
                      0),
            0u)
      << msg.substr(0, 400);
  EXPECT_EQ(Conteudo(msg, "CPFCNPJRemetente"), "11222333000181");
  EXPECT_EQ(Conteudo(msg, "RazaoSocialRemetente"), "Construcao &amp; &lt;Cia&gt;");
  EXPECT_EQ(Conteudo(msg, "transacao"), "false");
  EXPECT_EQ(Conteudo(msg, "dtInicio"), "2024-03-02");
  EXPECT_EQ(Conteudo(msg, "dtFim"), "2024-03-15");
  EXPECT_EQ(Conteudo(msg, "QtdRPS"), "3");
  EXPECT_EQ(Conteudo(msg, "ValorTotalServicos"), "1234.50");
  // A zero total is written as a plain 0, whereas the other total has two decimals.
  EXPECT_EQ(Conteudo(msg, "ValorTotalDeducoes"), "0");
  EXPECT_NE(msg.find("<Versao>1</Versao><MetodoEnvio>WS</MetodoEnvio></Cabecalho><Lote Id=\"Lote_7\"><RPS"),
            std::string::npos);
  // The message has to be a single line without breaks, since it travels as it stands inside the
  // CDATA section.
  EXPECT_EQ(msg.find('\n'), std::string::npos);
  EXPECT_NE(std::string(p["corpo"]).find("<mensagemXml><![CDATA[<ns1:ReqEnvioLoteRPS"), std::string::npos);

  vero::testsupport::TToolSandbox caixa{"vero-isscampinas-assinatura"};
  // Written out independently of the function that builds it: registration, series NF, number 42,
  // 10 March 2024, F, N, N, 1100.00 in cents, no deductions, activity code, and 2 with the CNPJ.
  // No newline ends the text, because the signature covers every byte of it.
  caixa.Write("texto.txt", "00000123456NF   00000000004220240310F NN000000000110000000000000000000"
                           "04120400002" "98765432000199");
  caixa.Write("assinatura.b64", notas.Items(0).NFSe().Assinatura + "\n");
  // Takes the public key out of the certificate used for signing, so the check doesn't depend on
  // the provider's own signing code.
  caixa.Must("openssl pkcs12 -in '" + vero::testsupport::CertificadoClienteSefaz() + "' -passin pass:" +
             vero::testsupport::cSenhaClienteSefaz + " -nokeys -clcerts | openssl x509 -pubkey -noout > pub.pem");
  caixa.Must("openssl base64 -d -A -in assinatura.b64 -out assinatura.bin");
  // openssl exits with 0 only when the signature matches the text. Run hands back the exit code,
  // so a mismatch becomes a failed expectation here.
  EXPECT_EQ(caixa.Run("openssl dgst -sha1 -verify pub.pem -signature assinatura.bin texto.txt").exitCode, 0);

  EXPECT_EQ(e.Protocolo, "90017");
  EXPECT_EQ(e.NumeroNota, "3021");
  EXPECT_EQ(e.CodigoVerificacao, "AB12CD34");
  // The notes sent were 42 to 44, so 17 can only have been read from the receipt.
  EXPECT_EQ(e.NumeroRps, "17");
  ConferirSegredosMascarados();

  // The list's flag on: true, whatever the notes say.
  NotasDoIni({4});
  notas.Transacao = true;
  notas.Items(0).NFSe().Transacao = TnfseSimNao::snNao;
  // The test mode and the asynchronous mode call different operations, but both send a signed
  // request like the synchronous one.
  Emitir(TmodoEnvio::meTeste);
  ConferirPedido(Ultimo(), "testeEnviar", true);
  EXPECT_EQ(Conteudo(e.XmlEnvio(), "transacao"), "true");
  Emitir(TmodoEnvio::meLoteAssincrono);
  ConferirPedido(Ultimo(), "enviar", true);
  EXPECT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
}

// The queries, the sequential RPS and the cancellation at the stand-in:
// each request valid by its schema (the batch query and the sequential
// RPS unsigned), each answer read; the RPS query and the cancellation
// never go as a transaction; the reason arrives as text.
TEST_F(ProvedorISSCampinas, ConsultasSequencialECancelamento) {
  PrepararCampinas();
  TNFSeConsultaLoteRpsResponse& l = nfse.WebService().ConsultaLoteRps;
  // Both numbers are filled although the request carries only the protocol: an empty batch number
  // is refused before sending, and the element named NumeroLote is expected to hold 90017 and not
  // 7.
  l.Lote = "7";
  l.Protocolo = "90017";
  provedor->ConsultaLoteRps();
  ConferirPedido(Ultimo(), "consultarLote", false);
  ASSERT_TRUE(l.Sucesso) << ErrosDaRespostaNFSe(l);
  EXPECT_EQ(Conteudo(l.XmlEnvio(), "NumeroLote"), "90017");
  EXPECT_EQ(l.Data, vero::rtl::EncodeDateTime(2026, 12, 1, 10, 21, 0, 0));
  ASSERT_EQ(l.Resumos().Count(), 1);
  EXPECT_EQ(l.Resumos()[0]->NumeroNota, "3021");

  // Emptied so that the single note counted below can only come from the answer. The list's
  // transaction flag is then turned on to show that this query still sends false.
  nfse.NotasFiscais().Clear();
  nfse.NotasFiscais().Transacao = true;
  TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
  r.NumeroRps = "15";
  r.SerieRps = "99";
  provedor->ConsultaNFSeporRps();
  ConferirPedido(Ultimo(), "consultarNFSeRps", true);
  EXPECT_EQ(Conteudo(r.XmlEnvio(), "transacao"), "false");
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  ASSERT_EQ(nfse.NotasFiscais().Count(), 1);
  EXPECT_EQ(nfse.NotasFiscais().Items(0).NFSe().Numero, "3021");

  TNFSeConsultaNFSeResponse& c = nfse.WebService().ConsultaNFSe;
  // Although the query is by number, the period is required: both dates go into the request, and
  // leaving out either one is refused.
  c.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
  c.InfConsultaNFSe().DataInicial = EncodeDate(2026, 12, 1);
  c.InfConsultaNFSe().DataFinal = EncodeDate(2026, 12, 31);
  provedor->ConsultaNFSe();
  ConferirPedido(Ultimo(), "consultarNota", true);
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  EXPECT_EQ(c.Metodo, TMetodo::tmConsultarNFSe);
  EXPECT_EQ(Conteudo(c.XmlEnvio(), "dtInicio") + " " + Conteudo(c.XmlEnvio(), "dtFim"), "2026-12-01 2026-12-31");

  TNFSeConsultarSeqRpsResponse& s = nfse.WebService().ConsultarSeqRps;
  // A dotted registration, used only to look at the message that was built. The plain digits are
  // put back before the request that the server judges.
  nfse.Configuracoes().Geral().Emitente().InscMun = "123.456";
  provedor->ConsultarSeqRps();
  // The registration goes as it is written.
  EXPECT_EQ(Conteudo(s.XmlEnvio(), "IMPrestador"), "123.456");
  EXPECT_EQ(Conteudo(s.XmlEnvio(), "CodCid"), "6291");
  nfse.Configuracoes().Geral().Emitente().InscMun = "123456";
  provedor->ConsultarSeqRps();
  ConferirPedido(Ultimo(), "consultarSequencialRps", false);
  ASSERT_TRUE(s.Sucesso) << ErrosDaRespostaNFSe(s);
  EXPECT_EQ(s.NroUltimoRps, 41);
  EXPECT_EQ(s.CodCid, "6291");

  TNFSeCancelaNFSeResponse& k = nfse.WebService().CancelaNFSe;
  // Number, code and reason are all required. The number is that of the note the queries above
  // left in the list.
  k.InfCancelamento().NumeroNFSe = "3021";
  k.InfCancelamento().CodVerificacao = "AB12CD34";
  // Quotation marks need no escaping in element text and stay as they are; the ampersand and the
  // angle brackets are escaped.
  k.InfCancelamento().MotCancelamento = "Erro \"grave\" & <tipo>";
  provedor->CancelaNFSe();
  ConferirPedido(Ultimo(), "cancelar", true);
  ASSERT_TRUE(k.Sucesso) << ErrosDaRespostaNFSe(k);
  EXPECT_EQ(Conteudo(k.XmlEnvio(), "transacao"), "false");
  EXPECT_EQ(Conteudo(k.XmlEnvio(), "MotivoCancelamento"), "Erro \"grave\" &amp; &lt;tipo&gt;");
  // The cancelled note's XML is stored on the note already in the list, so the reason can be found
  // there after the call.
  EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("<MotivoCancelamento>"), std::string::npos);
}

// The reply items: a bare-text item adds nothing, one with a code and no
// description takes its whole text, an RPS named is the correction, the
// header's and the alerts the same way; damaged and foreign answers.
TEST_F(ProvedorISSCampinas, MensagensDaResposta) {
  // The echo route is needed because each case supplies its own reply.
  PrepararCampinas(true);
  const std::string raiz = std::string("<ns1:RetornoEnvioLoteRPS") + kNameSpaceLote + ">";
  const std::string fim = "</ns1:RetornoEnvioLoteRPS>";
  // The descriptions and corrections are parallel lists: a row that gives a description must give
  // a correction too, even an empty one. The X999 rows leave both empty, so only their code is
  // checked. The protocol is the header's NumeroLote, and it is read even when the errors are
  // reported beside it.
  const struct {
    const char* caso;
    std::string resposta;
    std::vector<std::string> erros;
    std::vector<std::string> descricoes;
    std::vector<std::string> correcoes;
    std::vector<std::string> alertas;
    const char* protocolo;
  } casos[] = {
      {"an RPS named", raiz + "<Erros><Erro><Codigo>201</Codigo><Descricao>Data invalida</Descricao><ChaveRPS>"
                              "<NumeroRPS>7</NumeroRPS></ChaveRPS></Erro></Erros>" + fim,
       {"201"}, {"Data invalida"}, {"RPS 7"}, {}, ""},
      {"bare text adds nothing", raiz + "<Erros><Erro>Lote recusado</Erro></Erros><Cabecalho><NumeroLote>5"
                                        "</NumeroLote></Cabecalho>" + fim,
       {}, {}, {}, {}, "5"},
      {"a code without description takes the whole text",
       raiz + "<Erros><Erro><Codigo>301</Codigo><Descricao></Descricao>detalhe</Erro></Erros>" + fim,
       {"301"}, {"301detalhe"}, {""}, {}, ""},
      {"errors of the header",
       raiz + "<Cabecalho><NumeroLote>6</NumeroLote><Erros><Erro><Codigo>9</Codigo><Descricao>Cab</Descricao></Erro>"
              "</Erros></Cabecalho>" + fim,
       {"9"}, {"Cab"}, {""}, {}, "6"},
      {"alerts: bare text skipped, a code kept",
       raiz + "<Alertas><Alerta>so texto</Alerta><Alerta><Codigo>A1</Codigo>aviso</Alerta></Alertas>" + fim,
       {}, {}, {}, {"A1aviso"}, ""},
      {"not XML", "<ns1:RetornoEnvioLoteRPS><Erros>", {"X999"}, {}, {}, {}, ""},
      {"another answer", "<Outra/>", {"X999"}, {}, {}, {}, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The reply has to be named after enviarSincrono, the operation that the automatic mode calls
    // in Emitir.
    servidor.DefinirRespostaNFSe(200, RespostaCampinas("enviarSincrono", c.resposta));
    NotasDoIni({4});
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    // The response object outlives each round, so the 5 of one case is cleared before the next
    // case expects an empty protocol.
    e.Protocolo.clear();
    Emitir();
    // Fatal on purpose of order: the loop below indexes the recorded errors by the expected ones,
    // so the counts must agree first.
    ASSERT_EQ(Codigos(e), c.erros) << ErrosDaRespostaNFSe(e);
    for (size_t i = 0; i < c.descricoes.size(); ++i) {
      EXPECT_EQ(e.Erros()[i]->Descricao, c.descricoes[i]);
      EXPECT_EQ(e.Erros()[i]->Correcao, c.correcoes[i]);
    }
    ASSERT_EQ(e.Alertas().Count(), static_cast<int>(c.alertas.size()));
    for (size_t i = 0; i < c.alertas.size(); ++i) EXPECT_EQ(e.Alertas()[i]->Descricao, c.alertas[i]);
    EXPECT_EQ(e.Protocolo, c.protocolo);
    // The run's success counts the errors alone.
    EXPECT_EQ(e.Sucesso, c.erros.empty());
  }
}

// The answers without their element: the NFS-e queries' an error naming
// it, the cancellation's and the sequential RPS's no success; a cancelled
// note without its NFS-e number found by its RPS, one with neither number
// a new note.
TEST_F(ProvedorISSCampinas, RespostasSemOElemento) {
  PrepararCampinas(true);
  TWebServices& ws = nfse.WebService();
  nfse.NotasFiscais().Clear();
  ws.ConsultaNFSeporRps.NumeroRps = "15";
  ws.ConsultaNFSeporRps.SerieRps = "99";
  // Well-formed XML with a foreign root: the parsing succeeds and only the expected element is
  // missing. The error is then expected to name that element.
  servidor.DefinirRespostaNFSe(200, RespostaCampinas("consultarNFSeRps", "<Outra/>"));
  provedor->ConsultaNFSeporRps();
  ASSERT_EQ(Codigos(ws.ConsultaNFSeporRps), std::vector<std::string>{"X999"});
  EXPECT_NE(ws.ConsultaNFSeporRps.Erros()[0]->Descricao.find("RetornoConsultaNFSeRPS"), std::string::npos);
  EXPECT_FALSE(ws.ConsultaNFSeporRps.Sucesso);
  TNFSeConsultaNFSeResponse& c = ws.ConsultaNFSe;
  c.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
  c.InfConsultaNFSe().DataInicial = EncodeDate(2026, 12, 1);
  c.InfConsultaNFSe().DataFinal = EncodeDate(2026, 12, 31);
  servidor.DefinirRespostaNFSe(200, RespostaCampinas("consultarNota", "<Outra/>"));
  provedor->ConsultaNFSe();
  ASSERT_EQ(Codigos(c), std::vector<std::string>{"X999"});
  EXPECT_NE(c.Erros()[0]->Descricao.find("RetornoConsultaNotas"), std::string::npos);

  // All three fields are filled because a missing one stops the cancellation before sending, and
  // the prepared answer would never be read.
  TInfCancelamento& inf = ws.CancelaNFSe.InfCancelamento();
  inf.NumeroNFSe = "3021";
  inf.CodVerificacao = "C";
  inf.MotCancelamento = "M";
  servidor.DefinirRespostaNFSe(200, RespostaCampinas("cancelar", "<Outra/>"));
  provedor->CancelaNFSe();
  EXPECT_FALSE(ws.CancelaNFSe.Sucesso);
  // The request itself is complete, since PrepararCampinas set the registration and the CNPJ; only
  // the answer keeps it from succeeding.
  servidor.DefinirRespostaNFSe(200, RespostaCampinas("consultarSequencialRps", "<Outra/>"));
  provedor->ConsultarSeqRps();
  EXPECT_FALSE(ws.ConsultarSeqRps.Sucesso);

  // Puts RPS 42 in the list, the one that the first cancelled note of the next answer names.
  NotasDoIni({4});
  const std::string ns = kNameSpaceLote;
  servidor.DefinirRespostaNFSe(
      200, RespostaCampinas("cancelar", "<ns1:RetornoCancelamentoNFSe" + ns +
                                            "><NotasCanceladas><Nota><NumeroRPS>42</NumeroRPS><MotivoCancelamento>M"
                                            "</MotivoCancelamento></Nota><Nota><MotivoCancelamento>N"
                                            "</MotivoCancelamento></Nota></NotasCanceladas>"
                                            "</ns1:RetornoCancelamentoNFSe>"));
  provedor->CancelaNFSe();
  EXPECT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  // Two and not three: the first cancelled note is matched to RPS 42 and keeps its place, while
  // the second has nothing to match and is appended.
  ASSERT_EQ(nfse.NotasFiscais().Count(), 2);
  EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("<NumeroRPS>42</NumeroRPS>"), std::string::npos);
  EXPECT_NE(nfse.NotasFiscais().Items(1).XmlNfse.find(">N</MotivoCancelamento>"), std::string::npos);
}

// What is refused before anything is sent.
TEST_F(ProvedorISSCampinas, RecusasAntesDoEnvio) {
  PrepararCampinas(true);
  // An empty reply is enough here, since the refusals are decided from the fields before there is
  // anything to answer.
  servidor.DefinirRespostaNFSe(200, "");
  nfse.NotasFiscais().Clear();
  // One note more than the limit of 50, so the refusal is tested right at its edge.
  for (int i = 0; i < 51; ++i) PreencherRpsComponente(nfse.NotasFiscais().New().NFSe(), std::to_string(i + 1));
  Emitir();
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  ASSERT_EQ(Codigos(e), std::vector<std::string>{"X003"});
  EXPECT_EQ(e.Erros()[0]->Descricao, "Conjunto de RPS transmitidos (máximo de 50 RPS) excedido. Quantidade atual: 51");
  // An empty message shows that the count was checked before the batch was built, not after.
  EXPECT_EQ(e.XmlEnvio(), "");
  nfse.NotasFiscais().Clear();
  Emitir();
  // Only X002 is left: the X003 of the previous run is gone, so each run starts with an empty
  // error list.
  EXPECT_EQ(Codigos(e), std::vector<std::string>{"X002"});

  TWebServices& ws = nfse.WebService();
  // The rows build on each other because they share one set of services. The end-date row relies
  // on the query kind set by the row before it and adds the start date; the cancellation rows fill
  // the number, then the code, and leave the next field missing. They can't be reordered or run
  // alone.
  const struct {
    const char* caso;
    void (*ajuste)(TWebServices&);
    void (*chamar)(TVozuNFSeXProvider&);
    // The lambdas have to state the reference as their return type. A deduced type would be a copy
    // of the response and would not convert to this pointer.
    TNFSeWebserviceResponse& (*resposta)(TWebServices&);
    const char* codigo;
  } casos[] = {
      {"batch number", [](TWebServices& w) { w.ConsultaLoteRps.Lote = ""; },
       [](TVozuNFSeXProvider& p) { p.ConsultaLoteRps(); },
       [](TWebServices& w) -> TNFSeWebserviceResponse& { return w.ConsultaLoteRps; }, "X111"},
      {"RPS number", [](TWebServices& w) { w.ConsultaNFSeporRps.NumeroRps = ""; },
       [](TVozuNFSeXProvider& p) { p.ConsultaNFSeporRps(); },
       [](TWebServices& w) -> TNFSeWebserviceResponse& { return w.ConsultaNFSeporRps; }, "X102"},
      {"RPS series",
       [](TWebServices& w) {
         // The number is filled this time, so the check passes on to the series.
         w.ConsultaNFSeporRps.NumeroRps = "1";
         w.ConsultaNFSeporRps.SerieRps = "";
       },
       [](TVozuNFSeXProvider& p) { p.ConsultaNFSeporRps(); },
       [](TWebServices& w) -> TNFSeWebserviceResponse& { return w.ConsultaNFSeporRps; }, "X103"},
      {"start date", [](TWebServices& w) { w.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero; },
       [](TVozuNFSeXProvider& p) { p.ConsultaNFSe(); },
       [](TWebServices& w) -> TNFSeWebserviceResponse& { return w.ConsultaNFSe; }, "X115"},
      {"end date", [](TWebServices& w) { w.ConsultaNFSe.InfConsultaNFSe().DataInicial = EncodeDate(2026, 1, 1); },
       [](TVozuNFSeXProvider& p) { p.ConsultaNFSe(); },
       [](TWebServices& w) -> TNFSeWebserviceResponse& { return w.ConsultaNFSe; }, "X116"},
      {"NFS-e number", [](TWebServices&) {}, [](TVozuNFSeXProvider& p) { p.CancelaNFSe(); },
       [](TWebServices& w) -> TNFSeWebserviceResponse& { return w.CancelaNFSe; }, "X108"},
      {"verification code", [](TWebServices& w) { w.CancelaNFSe.InfCancelamento().NumeroNFSe = "1"; },
       [](TVozuNFSeXProvider& p) { p.CancelaNFSe(); },
       [](TWebServices& w) -> TNFSeWebserviceResponse& { return w.CancelaNFSe; }, "X117"},
      {"reason", [](TWebServices& w) { w.CancelaNFSe.InfCancelamento().CodVerificacao = "C"; },
       [](TVozuNFSeXProvider& p) { p.CancelaNFSe(); },
       [](TWebServices& w) -> TNFSeWebserviceResponse& { return w.CancelaNFSe; }, "X110"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    c.ajuste(ws);
    c.chamar(*provedor);
    EXPECT_EQ(Codigos(c.resposta(ws)), std::vector<std::string>{c.codigo});
    EXPECT_EQ(c.resposta(ws).XmlEnvio(), "");
  }
  auto& emitente = nfse.Configuracoes().Geral().Emitente();
  // One field is emptied at a time and the other holds a value, so each code points to a single
  // cause: X129 to the registration and X130 to the CNPJ.
  emitente.InscMun = "";
  provedor->ConsultarSeqRps();
  EXPECT_EQ(Codigos(ws.ConsultarSeqRps), std::vector<std::string>{"X129"});
  emitente.InscMun = "123456";
  emitente.CNPJ = "";
  provedor->ConsultarSeqRps();
  EXPECT_EQ(Codigos(ws.ConsultarSeqRps), std::vector<std::string>{"X130"});
  // The batch query carries the service's number: an empty protocol goes
  // as an empty element.
  emitente.CNPJ = "11.222.333/0001-81";
  // The batch number is present, so the query isn't refused. Only the message is examined, because
  // the server still answers with the empty text set at the start.
  ws.ConsultaLoteRps.Lote = "7";
  ws.ConsultaLoteRps.Protocolo = "";
  provedor->ConsultaLoteRps();
  EXPECT_NE(ws.ConsultaLoteRps.XmlEnvio().find("<NumeroLote></NumeroLote>"), std::string::npos);
}

// ======== ABRASF 2.03 ========

class ProvedorISSCampinas203 : public ProvedorISSCampinas {
 protected:
  // With no request it gives an empty text, so the searches made on it fail as ordinary
  // expectations instead of reading past an empty list.
  std::string Corpo() const {
    const auto v = servidor.Pedidos();
    return v.empty() ? std::string() : std::string(v.back()["corpo"]);
  }
  // xmllint's verdict on the message put in the ABRASF namespace; "" when
  // valid.
  static std::string Esquema203(const std::string& AXml) {
    // Inserts the default namespace before the first closing bracket, which has to belong to the
    // root: the message must not begin with an XML declaration. The elements below inherit it,
    // except the signatures, which declare their own.
    const size_t fim = AXml.find('>');
    vero::testsupport::TToolSandbox caixa("vero-isscampinas203-xsd");
    caixa.Write("m.xml", AXml.substr(0, fim) + " xmlns=\"" + std::string(kNameSpaceABRASFv2) + "\"" + AXml.substr(fim));
    // xmllint reports on the error stream, so it is joined to the output. The returned text then
    // shows the schema's complaint in the failed comparison.
    const auto r = caixa.Run("xmllint --noout --schema '" + std::string(VERO_TESTDATA_DIR) +
                             "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/TIPLAN/nfse_v2-03.xsd' m.xml 2>&1");
    return r.exitCode == 0 ? std::string() : r.output;
  }
};

// An asynchronous batch of two RPS: the message right after the operation
// element, no namespace in it (the ABRASF one only on the envelope), every
// RPS and the batch signed; valid by the 2.03 schema once in its
// namespace, its first signature verified.
TEST_F(ProvedorISSCampinas203, LoteSemNameSpaceAssinadoNoEsquema) {
  PrepararCampinas(true, "2.03");
  // The line break and the signing differ from the city's own layout: here the queries, the single
  // RPS and the substitution are signed too.
  EXPECT_EQ(provedor->GetConfigGeral().QuebradeLinha, "\\s\\n");
  EXPECT_EQ(provedor->GetConfigWebServices().VersaoDados, "2.03");
  const TConfigAssinar& a = provedor->GetConfigAssinar();
  EXPECT_TRUE(a.Rps && a.LoteRps && a.RpsGerarNFSe && a.ConsultarLote && a.ConsultarNFSeRps &&
              a.ConsultarNFSePorFaixa && a.ConsultarNFSeServicoPrestado && a.ConsultarNFSeServicoTomado &&
              a.CancelarNFSe && a.RpsSubstituirNFSe && a.SubstituirNFSe);
  // The answer uses a prefix on its elements, and the protocol P77 must still be found under its
  // plain name.
  servidor.DefinirRespostaNFSe(
      200, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<s:Body><ns2:RecepcionarLoteRpsResponse xmlns:ns2=\"http://nfse.abrasf.org.br\">"
           "<ns2:EnviarLoteRpsResposta><ns2:NumeroLote>12</ns2:NumeroLote><ns2:DataRecebimento>2026-12-01T10:00:00"
           "</ns2:DataRecebimento><ns2:Protocolo>P77</ns2:Protocolo></ns2:EnviarLoteRpsResposta>"
           "</ns2:RecepcionarLoteRpsResponse></s:Body></s:Envelope>");
  Notas({"17", "18"});
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  e.Lote = "12";
  e.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  provedor->Emite();
  EXPECT_EQ(e.Protocolo, "P77") << ErrosDaRespostaNFSe(e);
  const std::string corpo = Corpo();
  EXPECT_NE(corpo.find("xmlns:nfse=\"http://nfse.abrasf.org.br\""), std::string::npos) << corpo.substr(0, 400);
  const std::string& msg = e.XmlEnvio();
  ASSERT_EQ(msg.rfind("<EnviarLoteRpsEnvio><LoteRps", 0), 0u) << msg.substr(0, 300);
  // The first 40 characters are enough to show that nothing, neither a declaration nor a CDATA
  // section, stands between the operation element and the message.
  EXPECT_NE(corpo.find("<nfse:RecepcionarLoteRps>" + msg.substr(0, 40)), std::string::npos) << corpo.substr(0, 600);
  EXPECT_NE(msg.find(" versao=\"2.03\"><NumeroLote>12</NumeroLote>"), std::string::npos) << msg.substr(0, 400);
  // Works on a copy, because the signatures are verified later on the unchanged message. Once the
  // signatures' own declarations are gone, one more xmlns anywhere means that an element of the
  // message carries a namespace.
  std::string semAssinaturas = msg;
  for (size_t p; (p = semAssinaturas.find(" xmlns=\"http://www.w3.org/2000/09/xmldsig#\"")) != std::string::npos;)
    semAssinaturas.erase(p, 44);
  EXPECT_EQ(semAssinaturas.find("xmlns"), std::string::npos) << semAssinaturas.substr(0, 400);
  size_t assinaturas = 0;
  // The blank after the name keeps SignatureValue and SignatureMethod out of the count. Two RPS
  // and the batch make three.
  for (size_t p = msg.find("<Signature "); p != std::string::npos; p = msg.find("<Signature ", p + 1)) ++assinaturas;
  EXPECT_EQ(assinaturas, 3u);
  EXPECT_EQ(Esquema203(msg), "");
  const vero::testsupport::TJuizAssinatura juiz{vero::testsupport::CertificadoClienteSefaz(),
                                                vero::testsupport::cSenhaClienteSefaz, "", "Id", "vero-isscampinas203"};
  EXPECT_EQ(juiz.Julgar(msg, "InfDeclaracaoPrestacaoServico"), "");
}

// The operations: each message inside its operation element, the RPS
// query signed; the batch situation is no operation of
// this service; the reply's entities stay as they came.
TEST_F(ProvedorISSCampinas203, OperacoesEResposta) {
  PrepararCampinas(true, "2.03");
  // An empty SOAP body: the calls that follow are examined by the request they sent, and their
  // results don't matter.
  servidor.DefinirRespostaNFSe(200, "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body/>"
                                    "</s:Envelope>");
  Notas({"17"});
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  e.ModoEnvio = TmodoEnvio::meUnitario;
  provedor->Emite();
  EXPECT_NE(Corpo().find("<nfse:GerarNfse><GerarNfseEnvio><Rps>"), std::string::npos) << Corpo().substr(0, 400);

  TNFSeCancelaNFSeResponse& k = nfse.WebService().CancelaNFSe;
  k.InfCancelamento().NumeroNFSe = "3021";
  k.InfCancelamento().CodCancelamento = "1";
  k.InfCancelamento().CodMunicipio = 3509502;
  provedor->CancelaNFSe();
  EXPECT_NE(Corpo().find("<nfse:CancelarNfse><CancelarNfseEnvio><Pedido><InfPedidoCancelamento"), std::string::npos)
      << Corpo().substr(0, 400) << ErrosDaRespostaNFSe(k);

  TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
  // This layout takes the RPS from NumRPS, Serie and Tipo, where the city's own layout uses
  // NumeroRps and SerieRps.
  r.NumRPS = "17";
  r.Serie = "1";
  r.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  // Signed as every query of this service; the published 2.03 schema takes
  // no signature there, so its validation refuses it before it is sent.
  EXPECT_NE(r.XmlEnvio().find("</Prestador><Signature "), std::string::npos) << r.XmlEnvio().substr(0, 300);
  ASSERT_EQ(Codigos(r), std::vector<std::string>{"X800"});
  EXPECT_NE(r.Erros()[0]->Descricao.find("Signature"), std::string::npos);

  // The call is expected to throw. If it returns, the recorded failure isn't an exception, so the
  // catch below can't swallow it.
  try {
    provedor->CriarServiceClient(TMetodo::tmConsultarSituacao)->ConsultarSituacaoLoteRps("", "");
    ADD_FAILURE() << "a situação do lote foi aceita";
  } catch (const std::exception& x) {
    EXPECT_NE(std::string(x.what()).find("não implementado para este provedor"), std::string::npos) << x.what();
  }
  // The reply loses its envelope and the prefixes on its element names, while the declaration of
  // ns2 remains as an attribute. The ampersand must stay escaped, or the text would no longer be
  // valid XML for the reader.
  auto ws = provedor->CriarServiceClient(TMetodo::tmConsultarNFSePorRps);
  EXPECT_EQ(ws->TratarXmlRetornado("<?xml version=\"1.0\" encoding=\"UTF-8\"?><s:Envelope "
                                   "xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                                   "<ns2:ConsultarNfseRpsResposta xmlns:ns2=\"http://www.abrasf.org.br/nfse.xsd\">"
                                   "<ns2:Texto>a &amp; b</ns2:Texto></ns2:ConsultarNfseRpsResposta></s:Body>"
                                   "</s:Envelope>"),
            "<ConsultarNfseRpsResposta xmlns:ns2=\"http://www.abrasf.org.br/nfse.xsd\"><Texto>a &amp; b</Texto>"
            "</ConsultarNfseRpsResposta>");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
