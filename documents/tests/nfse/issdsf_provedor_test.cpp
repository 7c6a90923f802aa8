// The ISSDSF provider in its own layout through the factory: against the
// stand-in's "issdsf" row (Teresina's rpc description: the message as CDATA
// in "mensagemXml", each request judged by its DSF schema and its signature
// checked) for what travels, and on the echo route for the answers the
// system may give; the RPS signature text piece by piece and its RSA-SHA1
// signature checked with openssl.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeXIniReader.h"
#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/nfse/providers/Siat/SiatProvider.h"
#include "documents/tests/nfse/ProvedorProprios.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuEscapar.h"
#include "testsupport/JuizAssinatura.h"

namespace vero::documents::nfse::testes {
namespace {

using vero::rtl::EncodeDate;

// The rpc namespace of Teresina's description.
const char* const kNameSpaceTeresina = "http://proces.wsnfe2.dsfnet.com.br";
// Written into the services file by PrepararCidade when the provider is Siat; other providers get
// the one above.
const char* const kNameSpaceBelem = "http://siat.nota.belem.pa.gov.br/WsNFe/LoteRps";

// A folder without a closing slash; PrepararCidade copies the files found directly in it.
const std::string kEsquemasDSF =
    std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/DSF";

// A SOAP reply of the system: the answer escaped in "<operation>Return".
std::string RespostaDSF(const std::string& AOperacao, const std::string& AConteudo) {
  // AConteudo is passed unescaped and gets an XML declaration before the whole is escaped. Even
  // with empty content the return element therefore still holds the declaration, which the last
  // case of the emission answers relies on.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope "
         "xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body><ns1:" +
         AOperacao + "Response xmlns:ns1=\"" + kNameSpaceTeresina + "\"><" + AOperacao + "Return>" +
         vero::foundation::EscaparTextoXml("<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + AConteudo) + "</" +
         AOperacao + "Return></ns1:" + AOperacao + "Response></soapenv:Body></soapenv:Envelope>";
}

// The tests of both providers start with one of the Preparar methods, which builds the component
// and sets "provedor"; nothing else may come before it. The WSDL route judges a request and gives
// its own answers, while the echo route returns what DefinirRespostaNFSe was given. The classes
// for 2.03 and Siat reuse the same set-up with other arguments.
class ProvedorISSDSF : public TRotaWsdlTeste {
 protected:
  void PrepararRota() { PrepararCidade("issdsf", servidor.URLNFSe("wsdl/issdsf")); }
  void PrepararEco() { PrepararCidade("", servidor.URLNFSe("eco-issdsf")); }
  // A real city (its TOM code is what the schemas want) with its services
  // at the stand-in, over the made-up city's services file: Teresina for
  // ISSDSF, Belém for Siat.
  void PrepararCidade(const std::string& ARota, const std::string& AEndereco, const std::string& AProvedor = "ISSDSF",
                      const std::string& AVersao = "1.00") {
    // Siat alone goes to the second city. Another provider name falls to the first one with its
    // namespace.
    const bool siat = AProvedor == "Siat";
    const std::string cidade = siat ? "1501402" : "2211001";
    const std::string ns = siat ? kNameSpaceBelem : kNameSpaceTeresina;
    Preparar({.Provedor = AProvedor, .Versao = AVersao, .Rota = ARota, .Endereco = AEndereco});
    // Appended, because Preparar has just written the file. The stream is a temporary that closes
    // at the end of the statement, so the section is on disk before the reload below. The test
    // environment gets the address with "/hom" at its end.
    std::ofstream(pasta.Path("servicos.ini"), std::ios::app)
        << "\n[" << cidade << "]\nNome=Cidade\nUF=PI\nProvedor=" << AProvedor << "\nVersao=" << AVersao
        << "\nProRecepcionar=" << AEndereco << "\nHomRecepcionar=" << AEndereco << "/hom\nProNameSpace=" << ns
        << "\nHomNameSpace=" << ns << "\n";
    // The order matters: the services are read again with the new section, then the city is
    // chosen, then the provider is created from it.
    nfse.Configuracoes().WebServices().LerParams();
    nfse.RecarregarIniServicos();
    nfse.Configuracoes().Geral().SetCodigoMunicipio(std::stoi(cidade));
    nfse.CriarProvedor();
    // The provider was created anew, so a pointer kept from before must be replaced.
    provedor = dynamic_cast<TVozuNFSeXProvider*>(nfse.Provider());
    ASSERT_NE(provedor, nullptr);
    // The DSF request schemas, where the provider validates its messages.
    const std::string destino = pasta.Path("Schemas/" + AProvedor + "/" + AVersao);
    std::filesystem::create_directories(destino);
    // Subfolders are skipped. Overwriting lets the copy run over files already there, where
    // copy_file would otherwise throw.
    for (const auto& a : std::filesystem::directory_iterator(kEsquemasDSF))
      if (a.is_regular_file())
        std::filesystem::copy_file(a.path(), destino + "/" + a.path().filename().string(),
                                   std::filesystem::copy_options::overwrite_existing);
    nfse.Configuracoes().Arquivos().SetPathSchemas(pasta.Path("Schemas") + "/");
    auto& e = nfse.Configuracoes().Geral().Emitente();
    // The schema's registration has six to eleven digits.
    e.InscMun = "123456";
    // Has outer blanks, accents and characters to escape. The message is expected to hold it
    // trimmed, without accents and escaped.
    e.RazSocial = " Construção & <Cia> ";
  }
  // Notes of the INI fixture, numbered from 42, issued on these days of
  // March 2024.
  void NotasDoIni(std::initializer_list<int> dias) {
    // Starts from an empty list and numbers again from 42 on each call: days 10, 2 and 15 give RPS
    // 42, 43 and 44 in that order, whatever their dates.
    nfse.NotasFiscais().Clear();
    int numero = 42;
    for (int dia : dias) {
      TNFSe& n = nfse.NotasFiscais().New().NFSe();
      ASSERT_TRUE(LerIniNFSe(RegistroFixtura("issdsf-rps.ini"), n, *provedor));
      // Set after the INI is read, which would otherwise decide the number and the dates; each
      // note thus differs in its signature text.
      n.IdentificacaoRps.Numero = std::to_string(numero++);
      n.DataEmissao = EncodeDate(2024, 3, dia) + vero::rtl::EncodeTime(9, 15, 0, 0);
      n.DataEmissaoRps = n.DataEmissao;
    }
  }
  // The default leaves the choice of mode to the provider's configuration: a synchronous batch for
  // ISSDSF, an asynchronous one for Siat.
  void Emitir(TmodoEnvio AModo = TmodoEnvio::meAutomatico) {
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    // The batch number also ends up in the Id of the batch element, as "Lote_7".
    e.Lote = "7";
    e.ModoEnvio = AModo;
    provedor->Emite();
  }
  // The route's last request; an empty object when nothing reached it.
  nlohmann::json Ultimo() const {
    const std::vector<nlohmann::json> v = Pedidos();
    // back() on an empty list is undefined, so the test is marked as failed and goes on with an
    // empty object.
    if (v.empty()) {
      ADD_FAILURE() << "nenhum pedido";
      return nlohmann::json::object();
    }
    return v.back();
  }
  // Keeps the order of the list, so comparing the result checks number, order and codes of the
  // errors at once.
  static std::vector<std::string> Codigos(TNFSeWebserviceResponse& r) {
    std::vector<std::string> c;
    for (int i = 0; i < r.Erros().Count(); ++i) c.push_back(r.Erros()[i]->Codigo);
    return c;
  }
  // Text between the first opening tag of this name, without attributes or prefix, and the first
  // closing one. The 2 stands for the tag's brackets: for "QtdRPS" the text starts 8 characters
  // after the tag does. A missing element gives "(ausente)", so it differs from an empty one.
  static std::string Conteudo(const std::string& AXml, const std::string& ANome) {
    const size_t i = AXml.find("<" + ANome + ">");
    const size_t f = AXml.find("</" + ANome + ">");
    if (i == std::string::npos || f == std::string::npos) return "(ausente)";
    return AXml.substr(i + ANome.size() + 2, f - i - ANome.size() - 2);
  }
};

TEST_F(ProvedorISSDSF, FabricaEConfiguracao) {
  PrepararRota();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderISSDSF*>(provedor), nullptr);
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_EQ(g.QuebradeLinha, "<br >");
  // This is what the automatic mode turns into, so Emitir() without arguments goes to
  // "enviarSincrono".
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meLoteSincrono);
  // The refusal test sends one RPS more than this.
  EXPECT_EQ(g.MaxRpsLote, 50);
  const auto& s = g.ServicosDisponibilizados;
  EXPECT_TRUE(s.EnviarLoteAssincrono && s.EnviarLoteSincrono && s.ConsultarLote && s.ConsultarRps &&
              s.ConsultarNfse && s.ConsultarSeqRps && s.CancelarNfse && s.TestarEnvio);
  EXPECT_FALSE(s.EnviarUnitario || s.SubstituirNfse || s.ConsultarSituacao);
  const TConfigAssinar& a = provedor->GetConfigAssinar();
  EXPECT_TRUE(a.LoteRps && a.ConsultarNFSeRps && a.ConsultarNFSe && a.CancelarNFSe);
  EXPECT_FALSE(a.ConsultarLote || a.Rps || a.RpsGerarNFSe);
  const TConfigSchemas& sc = provedor->GetConfigSchemas();
  EXPECT_TRUE(sc.Validar);
  EXPECT_EQ(sc.RecepcionarSincrono, "ReqEnvioLoteRPS.xsd");
  EXPECT_EQ(sc.ConsultarSeqRps, "ConsultaSeqRps.xsd");
  EXPECT_EQ(sc.GerarNFSe, "***");
  // The deduction kinds by the system's names.
  EXPECT_EQ(provedor->TipoDeducaoToStr(TTipoDeducao::tdMapaConstCivil), "Mapa de Const. Civil");
  // Starts as true, so the false expected below must have been written by the conversion itself.
  bool ok = true;
  EXPECT_EQ(provedor->StrToTipoDeducao(ok, "Deducao de Valor"), TTipoDeducao::tdDeducaoValor);
  EXPECT_TRUE(ok);
  // A text outside the system's names, though it starts much like a known one.
  provedor->StrToTipoDeducao(ok, "deducao de valor por decisao");
  EXPECT_FALSE(ok);
}

// The signature text: each piece in its width, written out by hand.
TEST(ISSDSFAssinaturaRps, TextoPecaPorPeca) {
  // The common note; each case below changes what it needs and leaves the rest, so a wrong text
  // points at one piece.
  const auto base = [](TNFSe& n) {
    n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "1234567";
    n.IdentificacaoRps.Serie = "A";
    n.IdentificacaoRps.Numero = "15";
    n.DataEmissao = EncodeDate(2024, 3, 5) + vero::rtl::EncodeTime(23, 59, 0, 0);
    n.SituacaoNfse = TStatusNFSe::snNormal;
    n.Servico.Valores.IssRetido = TnfseIssRetido::stNormal;
    n.Servico.Valores.ValorServicos = 15.5;
    n.Servico.Valores.ValorDeducoes = 0;
    n.Servico.CodigoCnae = "6201-5/01";
    n.Tomador.IdentificacaoTomador.CNPJCPF = "12.345.678/0001-95";
  };
  // Widths 11, 5, 12 and 8: numbers are filled with zeros on the left, the series with blanks on
  // the right, the date has no separators.
  const std::string im = "00001234567", serie = "A    ", numero = "000000000015", data = "20240305";
  // Two amounts of 15 digits in cents, services then deductions: 15.5 becomes 1550 and the zero
  // fills its width. The CNAE loses its punctuation and is filled to 10 digits, and the taker's
  // document keeps its 14 digits.
  const std::string valores = "000000000001550000000000000000", cnae = "0006201501", tomador = "12345678000195";
  // The letters after the date are the taxation code in two places, then the situation, then the
  // withholding. A case expected without a piece gets a shorter text, with no blank in its place.
  // The adjustments capture nothing, which lets them convert to plain function pointers.
  const struct {
    const char* caso;
    void (*ajuste)(TNFSe&);
    std::string texto;
  } casos[] = {
      {"normal, not withheld", [](TNFSe&) {}, im + serie + numero + data + "T NN" + valores + cnae + tomador},
      {"substituted", [](TNFSe& n) { n.SituacaoNfse = TStatusNFSe::snSubstituido; },
       im + serie + numero + data + "T CN" + valores + cnae + tomador},
      {"cancelled: no situation piece", [](TNFSe& n) { n.SituacaoNfse = TStatusNFSe::snCancelado; },
       im + serie + numero + data + "T N" + valores + cnae + tomador},
      {"withheld", [](TNFSe& n) { n.Servico.Valores.IssRetido = TnfseIssRetido::stRetencao; },
       im + serie + numero + data + "T NS" + valores + cnae + tomador},
      {"withheld by substitution: no piece",
       [](TNFSe& n) { n.Servico.Valores.IssRetido = TnfseIssRetido::stSubstituicao; },
       im + serie + numero + data + "T N" + valores + cnae + tomador},
      {"no taker document", [](TNFSe& n) { n.Tomador.IdentificacaoTomador.CNPJCPF = ""; },
       im + serie + numero + data + "T NN" + valores + cnae + "00000000000000"},
      {"long number and CNAE keep their first characters",
       [](TNFSe& n) {
         // Fourteen digits are cut to the first 12. The CNAE loses its punctuation first, leaving
         // 12 digits, and then keeps the first 10.
         n.IdentificacaoRps.Numero = "12345678901234";
         n.Servico.CodigoCnae = "123.456.789-012";
       },
       im + serie + "123456789012" + data + "T NN" + valores + "1234567890" + tomador},
      {"deductions and a whole amount",
       [](TNFSe& n) {
         // 1234 becomes 123400 cents and 0.07 becomes 7, each filled to 15 digits; a swap of the
         // two amounts would show.
         n.Servico.Valores.ValorServicos = 1234;
         n.Servico.Valores.ValorDeducoes = 0.07;
       },
       im + serie + numero + data + "T NN" + "000000000123400" + "000000000000007" + cnae + tomador},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // A new note for each case, so no adjustment reaches the next one.
    TNFSe n;
    base(n);
    c.ajuste(n);
    const std::string t = TextoAssinaturaRpsISSDSF(n, "T");
    EXPECT_EQ(t, c.texto);
  }
  TNFSe n;
  base(n);
  // 11 + 5 + 12 + 8 for registration, series, number and date, 2 for taxation, 1 each for
  // situation and withholding, 30 for the amounts, 10 for the CNAE and 14 for the taker: 94.
  EXPECT_EQ(TextoAssinaturaRpsISSDSF(n, "T").size(), 94u);
  // A one-letter taxation code is padded with a blank, two letters fill it.
  EXPECT_EQ(TextoAssinaturaRpsISSDSF(n, "TT").substr(36, 2), "TT");
}

// Three notes in a synchronous batch: the header's dates, count, totals
// and transaction flag; the batch signed and valid by its schema at the
// stand-in; each note's signature verified with openssl over the text
// written out by hand; the receipt read.
TEST_F(ProvedorISSDSF, EmiteLoteAssinadoELeORecibo) {
  PrepararRota();
  // The days are out of order, so the header's first and last dates must come from the smallest
  // and largest, not from the first and last notes.
  NotasDoIni({10, 2, 15});
  TNotasFiscais& notas = nfse.NotasFiscais();
  // One note marked this way is enough for the "false" expected in the header.
  notas.Items(0).NFSe().Transacao = TnfseSimNao::snNao;
  // Items totalling 1234.5, no deductions.
  notas.Items(1).NFSe().Servico.ItemServico.Items(0)->ValorTotal = 100;
  // This note adds 134.5 and the third adds nothing. The first keeps the fixture's 1100, as its
  // signature text below shows, and the sum is 1234.5.
  notas.Items(1).NFSe().Servico.ItemServico.Items(1)->ValorTotal = 34.5;
  notas.Items(2).NFSe().Servico.ItemServico.Items(0)->ValorTotal = 0;
  notas.Items(2).NFSe().Servico.ItemServico.Items(1)->ValorTotal = 0;
  Emitir();
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  // Checked before the request is read, so that a refusal by the provider is reported with its own
  // errors.
  ASSERT_FALSE(Pedidos().empty()) << ErrosDaRespostaNFSe(e);
  const auto p = Ultimo();
  ConferirPedido(p, "enviarSincrono", true);
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e) << p["recusa"];
  const std::string& msg = e.XmlEnvio();
  // rfind with position 0 looks at the start of the text alone: the message must begin exactly so,
  // with the declarations in this order.
  EXPECT_EQ(msg.rfind("<ns1:ReqEnvioLoteRPS xmlns:ns1=\"http://localhost:8080/WsNFe2/lote\" "
                      "xmlns:tipos=\"http://localhost:8080/WsNFe2/tp\" "
                      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                      "xsi:schemaLocation=\"http://localhost:8080/WsNFe2/lote "
                      "http://localhost:8080/WsNFe2/xsd/ReqEnvioLoteRPS.xsd\"><Cabecalho>",
                      0),
            0u)
      << msg.substr(0, 400);
  EXPECT_EQ(Conteudo(msg, "CPFCNPJRemetente"), "11222333000181");
  EXPECT_EQ(Conteudo(msg, "RazaoSocialRemetente"), "Construcao &amp; &lt;Cia&gt;");
  EXPECT_EQ(Conteudo(msg, "transacao"), "false");
  EXPECT_EQ(Conteudo(msg, "dtInicio"), "2024-03-02");
  EXPECT_EQ(Conteudo(msg, "dtFim"), "2024-03-15");
  EXPECT_EQ(Conteudo(msg, "QtdRPS"), "3");
  // The total has two decimals, while a total of zero is written as a bare digit.
  EXPECT_EQ(Conteudo(msg, "ValorTotalServicos"), "1234.50");
  EXPECT_EQ(Conteudo(msg, "ValorTotalDeducoes"), "0");
  EXPECT_NE(msg.find("<Versao>1</Versao><MetodoEnvio>WS</MetodoEnvio></Cabecalho><Lote Id=\"Lote_7\"><RPS"),
            std::string::npos);
  // The message goes inside another document, where a declaration of its own could not stand if
  // embedded as markup. It is also expected on a single line.
  EXPECT_EQ(msg.find("<?xml"), std::string::npos);
  EXPECT_EQ(msg.find('\n'), std::string::npos);
  // The CDATA carries the message whole.
  EXPECT_NE(std::string(p["corpo"]).find("<mensagemXml><![CDATA[<ns1:ReqEnvioLoteRPS"), std::string::npos);

  // The first note's signature over its text.
  vero::testsupport::TToolSandbox caixa{"vero-issdsf-assinatura"};
  // Its pieces: registration 123456 in 11 digits, "NF" in 5 places, RPS 42 in 12, 10 March 2024,
  // "T " for taxation, N and N, 110000 cents, no deductions, the CNAE in 10 digits and the taker's
  // document. The text has no line break at its end, since one more byte would make the
  // verification fail.
  caixa.Write("texto.txt", "00000123456NF   00000000004220240310T NN000000000110000000000000000000"
                           "041204000098765432000199");
  caixa.Write("assinatura.b64", notas.Items(0).NFSe().Assinatura + "\n");
  // Takes the public key from the client's own certificate, leaving private key and other
  // certificates out, so the check needs nothing from the signing code.
  caixa.Must("openssl pkcs12 -in '" + vero::testsupport::CertificadoClienteSefaz() + "' -passin pass:" +
             vero::testsupport::cSenhaClienteSefaz + " -nokeys -clcerts | openssl x509 -pubkey -noout > pub.pem");
  // The signature is kept in the note as base64, while openssl verifies raw bytes.
  caixa.Must("openssl base64 -d -A -in assinatura.b64 -out assinatura.bin");
  // openssl exits with 0 only when signature, key and text match.
  EXPECT_EQ(caixa.Run("openssl dgst -sha1 -verify pub.pem -signature assinatura.bin texto.txt").exitCode, 0);
  // The two notes differ in number, date and amount, so equal signatures would mean that one text
  // was signed for both.
  EXPECT_NE(notas.Items(0).NFSe().Assinatura, notas.Items(1).NFSe().Assinatura);

  EXPECT_EQ(e.Protocolo, "90017");
  EXPECT_EQ(e.NumeroNota, "3021");
  EXPECT_EQ(e.CodigoVerificacao, "AB12CD34");
  // The number comes from the answer, not from the notes sent, which are 42 to 44.
  EXPECT_EQ(e.NumeroRps, "17");
  EXPECT_EQ(e.SerieRps, "NF");
  ConferirSegredosMascarados();
}

// Each batch mode goes to its operation.
TEST_F(ProvedorISSDSF, ModosDoLote) {
  PrepararRota();
  const struct {
    TmodoEnvio modo;
    const char* operacao;
  } casos[] = {{TmodoEnvio::meLoteAssincrono, "enviar"},
               {TmodoEnvio::meLoteSincrono, "enviarSincrono"},
               {TmodoEnvio::meTeste, "testeEnviar"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.operacao);
    // A new note for each mode, so nothing left in it by the previous emission counts.
    NotasDoIni({4});
    Emitir(c.modo);
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    ASSERT_FALSE(Pedidos().empty()) << ErrosDaRespostaNFSe(e);
    ConferirPedido(Ultimo(), c.operacao, true);
    EXPECT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
    EXPECT_EQ(e.Protocolo, "90017");
  }
}

// The queries, the sequential RPS and the cancellation at the stand-in:
// each request valid by its schema (the batch query and the sequential
// RPS unsigned), each answer read.
TEST_F(ProvedorISSDSF, ConsultasSequencialECancelamento) {
  PrepararRota();
  TNFSeConsultaLoteRpsResponse& l = nfse.WebService().ConsultaLoteRps;
  l.Lote = "7";
  l.Protocolo = "90017";
  provedor->ConsultaLoteRps();
  // The last argument tells whether the request is expected to be signed; false here and for the
  // sequential RPS.
  ConferirPedido(Ultimo(), "consultarLote", false);
  ASSERT_TRUE(l.Sucesso) << ErrosDaRespostaNFSe(l);
  // The element called a batch number takes the protocol given by the service, 90017, and not the
  // local batch 7.
  EXPECT_EQ(Conteudo(l.XmlEnvio(), "NumeroLote"), "90017");
  EXPECT_EQ(l.Protocolo, "90017");
  EXPECT_EQ(l.Data, vero::rtl::EncodeDateTime(2026, 12, 1, 10, 21, 0, 0));
  ASSERT_EQ(l.Resumos().Count(), 1);
  EXPECT_EQ(l.Resumos()[0]->NumeroNota, "3021");
  EXPECT_EQ(l.Resumos()[0]->NumeroRps, "17");
  EXPECT_EQ(l.CodigoVerificacao, "AB12CD34");

  // From here the number of notes tells what the answers add: one after the query by RPS, two
  // after the one by period.
  nfse.NotasFiscais().Clear();
  TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
  r.NumeroRps = "15";
  // The schema's "SeriePrestacao" is a number.
  r.SerieRps = "99";
  provedor->ConsultaNFSeporRps();
  ConferirPedido(Ultimo(), "consultarNFSeRps", true);
  EXPECT_NE(r.XmlEnvio().find("<RPS><InscricaoMunicipalPrestador>123456</InscricaoMunicipalPrestador><NumeroRPS>15"
                              "</NumeroRPS><SeriePrestacao>99</SeriePrestacao></RPS>"),
            std::string::npos)
      << r.XmlEnvio();
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  ASSERT_EQ(nfse.NotasFiscais().Count(), 1);
  EXPECT_EQ(nfse.NotasFiscais().Items(0).NFSe().Numero, "3021");

  TNFSeConsultaNFSeResponse& c = nfse.WebService().ConsultaNFSe;
  // The type says by number, yet no number is given: this provider's query needs the two dates and
  // sends them as the period.
  c.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
  c.InfConsultaNFSe().DataInicial = EncodeDate(2026, 12, 1);
  c.InfConsultaNFSe().DataFinal = EncodeDate(2026, 12, 31);
  provedor->ConsultaNFSe();
  ConferirPedido(Ultimo(), "consultarNota", true);
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  EXPECT_EQ(Conteudo(c.XmlEnvio(), "dtInicio") + " " + Conteudo(c.XmlEnvio(), "dtFim"), "2026-12-01 2026-12-31");
  // Its "Nota" has no "ChaveNFe" nor "ChaveRPS": read as a new note.
  EXPECT_EQ(nfse.NotasFiscais().Count(), 2);

  TNFSeConsultarSeqRpsResponse& s = nfse.WebService().ConsultarSeqRps;
  provedor->ConsultarSeqRps();
  ConferirPedido(Ultimo(), "consultarSequencialRps", false);
  ASSERT_TRUE(s.Sucesso) << ErrosDaRespostaNFSe(s);
  // The request has the issuer's 123456 and the answer a different registration, so the fields
  // read below cannot be echoes of what was sent.
  EXPECT_EQ(Conteudo(s.XmlEnvio(), "IMPrestador"), "123456");
  EXPECT_EQ(s.NroUltimoRps, 41);
  EXPECT_EQ(s.IMPrestador, "1234567");
  EXPECT_EQ(s.CodCid, "1219");

  TNFSeCancelaNFSeResponse& k = nfse.WebService().CancelaNFSe;
  k.InfCancelamento().NumeroNFSe = "3021";
  k.InfCancelamento().CodVerificacao = "AB12CD34";
  // In the text of an element the quotes may stay as they are, while the ampersand and the
  // brackets are escaped.
  k.InfCancelamento().MotCancelamento = "Erro \"grave\" & <tipo>";
  provedor->CancelaNFSe();
  const auto p = Ultimo();
  ConferirPedido(p, "cancelar", true);
  ASSERT_TRUE(k.Sucesso) << ErrosDaRespostaNFSe(k);
  EXPECT_EQ(Conteudo(k.XmlEnvio(), "MotivoCancelamento"), "Erro \"grave\" &amp; &lt;tipo&gt;");
  // Found by its NFS-e number.
  EXPECT_EQ(nfse.NotasFiscais().Count(), 2);
  // The cancellation is kept in the note with NFS-e number 3021, the first in the list, and the
  // count above shows that no third note was created.
  EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("<MotivoCancelamento>"), std::string::npos);
}

// What is refused before anything is sent.
TEST_F(ProvedorISSDSF, RecusasAntesDoEnvio) {
  PrepararRota();
  nfse.NotasFiscais().Clear();
  // One above the limit of 50, the smallest number that must be refused.
  for (int i = 0; i < 51; ++i) PreencherRpsComponente(nfse.NotasFiscais().New().NFSe(), std::to_string(i + 1));
  Emitir();
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  ASSERT_EQ(Codigos(e), std::vector<std::string>{"X003"});
  EXPECT_EQ(e.Erros()[0]->Descricao, "Conjunto de RPS transmitidos (máximo de 50 RPS) excedido. Quantidade atual: 51");
  // Refused before the message was built, so nothing was left to send.
  EXPECT_EQ(e.XmlEnvio(), "");
  nfse.NotasFiscais().Clear();
  Emitir();
  EXPECT_EQ(Codigos(e), std::vector<std::string>{"X002"});

  TWebServices& ws = nfse.WebService();
  // In what follows the checks of each method are met one by one: a field is filled, and the next
  // call must stop at the following missing one. This fixes the order of the checks as well as
  // their codes.
  ws.ConsultaLoteRps.Lote = "";
  provedor->ConsultaLoteRps();
  EXPECT_EQ(Codigos(ws.ConsultaLoteRps), std::vector<std::string>{"X111"});
  ws.ConsultaNFSeporRps.NumeroRps = "";
  provedor->ConsultaNFSeporRps();
  EXPECT_EQ(Codigos(ws.ConsultaNFSeporRps), std::vector<std::string>{"X102"});
  // With the number filled, the missing series is the next to be refused.
  ws.ConsultaNFSeporRps.NumeroRps = "1";
  ws.ConsultaNFSeporRps.SerieRps = "";
  provedor->ConsultaNFSeporRps();
  EXPECT_EQ(Codigos(ws.ConsultaNFSeporRps), std::vector<std::string>{"X103"});
  // The dates are still unset, so the initial one is reported first and the final one after the
  // initial is given.
  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
  provedor->ConsultaNFSe();
  EXPECT_EQ(Codigos(ws.ConsultaNFSe), std::vector<std::string>{"X115"});
  ws.ConsultaNFSe.InfConsultaNFSe().DataInicial = EncodeDate(2026, 1, 1);
  provedor->ConsultaNFSe();
  EXPECT_EQ(Codigos(ws.ConsultaNFSe), std::vector<std::string>{"X116"});
  TInfCancelamento& inf = ws.CancelaNFSe.InfCancelamento();
  // Number, verification code and reason are asked for in this order; the reason is never filled
  // here, so no cancellation goes out.
  provedor->CancelaNFSe();
  EXPECT_EQ(Codigos(ws.CancelaNFSe), std::vector<std::string>{"X108"});
  inf.NumeroNFSe = "1";
  provedor->CancelaNFSe();
  EXPECT_EQ(Codigos(ws.CancelaNFSe), std::vector<std::string>{"X117"});
  inf.CodVerificacao = "C";
  provedor->CancelaNFSe();
  EXPECT_EQ(Codigos(ws.CancelaNFSe), std::vector<std::string>{"X110"});
  auto& emitente = nfse.Configuracoes().Geral().Emitente();
  emitente.InscMun = "";
  provedor->ConsultarSeqRps();
  EXPECT_EQ(Codigos(ws.ConsultarSeqRps), std::vector<std::string>{"X129"});
  // Restored before the CNPJ is emptied, or the registration's error would come up again in its
  // place.
  emitente.InscMun = "123456";
  emitente.CNPJ = "";
  provedor->ConsultarSeqRps();
  EXPECT_EQ(Codigos(ws.ConsultarSeqRps), std::vector<std::string>{"X130"});
  // The batch query's number is the one the service gave: an empty
  // protocol goes as an empty element.
  emitente.CNPJ = "11.222.333/0001-81";
  ws.ConsultaLoteRps.Lote = "7";
  ws.ConsultaLoteRps.Protocolo = "";
  // An empty body is enough, since the request is what gets looked at, not the result.
  servidor.DefinirRespostaNFSe(200, "");
  provedor->ConsultaLoteRps();
  EXPECT_NE(ws.ConsultaLoteRps.XmlEnvio().find("<NumeroLote></NumeroLote>"), std::string::npos);
}

// The emission answers: messages in the list or at the root, with the
// RPS as the correction, bare text, empty items skipped; the header's;
// the alerts; damaged and empty answers.
TEST_F(ProvedorISSDSF, RespostasDaEmissao) {
  PrepararEco();
  // Opening and closing of the expected root, shared by the well-formed answers of the table.
  const std::string raiz = "<ns1:RetornoEnvioLoteRPS xmlns:ns1=\"http://localhost:8080/WsNFe2/lote\">";
  const std::string fim = "</ns1:RetornoEnvioLoteRPS>";
  // The codes are compared as a whole list. Descriptions and corrections are compared for as many
  // entries as a row gives, so the two rows with X999 leave their texts unchecked.
  const struct {
    const char* caso;
    std::string resposta;
    std::vector<std::string> erros;
    std::vector<std::string> descricoes;
    std::vector<std::string> correcoes;
    int alertas;
    const char* protocolo;
  } casos[] = {
      {"errors in the list, one of an RPS",
       raiz + "<Erros><Erro><Codigo>201</Codigo><Descricao>Data invalida</Descricao><ChaveRPS><NumeroRPS>7</NumeroRPS>"
              "</ChaveRPS></Erro><Erro><Codigo>202</Codigo><Descricao>Outro</Descricao></Erro></Erros>" + fim,
       {"201", "202"}, {"Data invalida", "Outro"}, {"RPS 7", ""}, 0, ""},
      // The decoded answer has every "&" escaped again: an escaped one in
      // a text stays escaped.
      {"an error of bare text", raiz + "<Erros><Erro>Lote recusado &amp; \"parado\"</Erro></Erros>" + fim,
       {""}, {"Lote recusado &amp; \"parado\""}, {""}, 0, ""},
      {"an empty item is skipped", raiz + "<Erros><Erro></Erro></Erros><Cabecalho><NumeroLote>5</NumeroLote>"
                                          "</Cabecalho>" + fim,
       {}, {}, {}, 0, "5"},
      {"errors of the header",
       raiz + "<Cabecalho><NumeroLote>6</NumeroLote><Erros><Erro><Codigo>9</Codigo><Descricao>Cab</Descricao></Erro>"
              "</Erros></Cabecalho>" + fim,
       {"9"}, {"Cab"}, {""}, 0, "6"},
      {"alerts", raiz + "<Alertas><Alerta><Codigo>A1</Codigo><Descricao>Atencao</Descricao></Alerta>"
                        "<Alerta><Codigo></Codigo></Alerta></Alertas>" + fim,
       {}, {}, {}, 1, ""},
      {"not XML", "<ns1:RetornoEnvioLoteRPS><Erros>", {"X999"}, {}, {}, 0, ""},
      {"another answer", "<Outra/>", {"X999"}, {}, {}, 0, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    servidor.DefinirRespostaNFSe(200, RespostaDSF("enviarSincrono", c.resposta));
    NotasDoIni({4});
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    // The response object lives through the loop, so a protocol of the previous case could pass
    // for one of this answer.
    e.Protocolo.clear();
    Emitir();
    EXPECT_EQ(Codigos(e), c.erros) << ErrosDaRespostaNFSe(e);
    // Bounded by the errors that came too, so a short list fails in the comparison of codes above
    // without being read past its end.
    for (size_t i = 0; i < c.descricoes.size() && i < static_cast<size_t>(e.Erros().Count()); ++i) {
      EXPECT_EQ(e.Erros()[i]->Descricao, c.descricoes[i]);
      EXPECT_EQ(e.Erros()[i]->Correcao, c.correcoes[i]);
    }
    // The row with two alerts expects one: the second has an empty code and no text, and is
    // skipped.
    EXPECT_EQ(e.Alertas().Count(), c.alertas);
    EXPECT_EQ(e.Protocolo, c.protocolo);
    // Success depends on errors alone; an answer with just alerts still counts as one.
    EXPECT_EQ(e.Sucesso, c.erros.empty());
  }
  // An empty answer: the transport's refusal of an empty body; an empty
  // return element is no answer either.
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  servidor.DefinirRespostaNFSe(200, "");
  Emitir();
  ASSERT_EQ(Codigos(e), std::vector<std::string>{"X999"});
  EXPECT_NE(e.Erros()[0]->Descricao.find("WebService retornou um XML vazio."), std::string::npos);
  // The body is not empty this time: it has an envelope whose return holds nothing but a
  // declaration. The complaint is therefore about the missing element and not about the transport.
  servidor.DefinirRespostaNFSe(200, RespostaDSF("enviarSincrono", ""));
  Emitir();
  ASSERT_EQ(Codigos(e), std::vector<std::string>{"X999"});
  EXPECT_NE(e.Erros()[0]->Descricao.find("não traz o elemento RetornoEnvioLoteRPS"), std::string::npos);
}

// The other answers: a cancellation and a sequential-RPS answer without
// their element are no success; a cancelled note without its number is
// found by its RPS; the batch query without its list and with an empty
// one; a lone "&" in a link parses.
TEST_F(ProvedorISSDSF, RespostasDasConsultasEDoCancelamento) {
  PrepararEco();
  TWebServices& ws = nfse.WebService();
  const std::string ns = " xmlns:ns1=\"http://localhost:8080/WsNFe2/lote\"";
  TInfCancelamento& inf = ws.CancelaNFSe.InfCancelamento();
  inf.NumeroNFSe = "3021";
  inf.CodVerificacao = "C";
  inf.MotCancelamento = "M";
  servidor.DefinirRespostaNFSe(200, RespostaDSF("cancelar", "<Outra/>"));
  provedor->CancelaNFSe();
  EXPECT_FALSE(ws.CancelaNFSe.Sucesso);
  EXPECT_EQ(Codigos(ws.CancelaNFSe), std::vector<std::string>{"X999"});

  // Makes a note with RPS number 42, the one the next answer names.
  NotasDoIni({4});
  servidor.DefinirRespostaNFSe(
      200, RespostaDSF("cancelar", "<ns1:RetornoCancelamentoNFSe" + ns +
                                       "><NotasCanceladas><Nota><NumeroRPS>42</NumeroRPS><MotivoCancelamento>M"
                                       "</MotivoCancelamento></Nota></NotasCanceladas></ns1:RetornoCancelamentoNFSe>"));
  provedor->CancelaNFSe();
  EXPECT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  // Still one note: the answer's RPS number matched it, so it was updated and no other was added.
  ASSERT_EQ(nfse.NotasFiscais().Count(), 1);
  EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("<NumeroRPS>42</NumeroRPS>"), std::string::npos);
  // The right element with an empty list has another code than a missing element.
  servidor.DefinirRespostaNFSe(200, RespostaDSF("cancelar", "<ns1:RetornoCancelamentoNFSe" + ns +
                                                                "><NotasCanceladas/></ns1:RetornoCancelamentoNFSe>"));
  provedor->CancelaNFSe();
  EXPECT_EQ(Codigos(ws.CancelaNFSe), std::vector<std::string>{"X203"});

  servidor.DefinirRespostaNFSe(200, RespostaDSF("consultarSequencialRps", "<Outra/>"));
  provedor->ConsultarSeqRps();
  EXPECT_FALSE(ws.ConsultarSeqRps.Sucesso);
  // The element is there, which is enough for success; its number is not numeric and is read as 0.
  servidor.DefinirRespostaNFSe(
      200, RespostaDSF("consultarSequencialRps", "<ns1:RetornoConsultaSeqRps" + ns +
                                                     "><Cabecalho><NroUltimoRps>x</NroUltimoRps></Cabecalho>"
                                                     "</ns1:RetornoConsultaSeqRps>"));
  provedor->ConsultarSeqRps();
  EXPECT_TRUE(ws.ConsultarSeqRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultarSeqRps);
  EXPECT_EQ(ws.ConsultarSeqRps.NroUltimoRps, 0);

  TNFSeConsultaLoteRpsResponse& l = ws.ConsultaLoteRps;
  l.Lote = "7";
  l.Protocolo = "90017";
  const struct {
    const char* caso;
    std::string resposta;
    std::vector<std::string> erros;
    int resumos;
    // The raw and the escaped ampersand must both give the same link.
    const char* link;
  } casos[] = {
      {"a lone ampersand in the link",
       "<ns1:RetornoConsultaLote" + ns + "><Cabecalho><NumeroLote>9</NumeroLote></Cabecalho><ListaNFSe><ConsultaNFSe>"
           "<NumeroNFe>1</NumeroNFe><URLNotaFiscal>https://n.example/v?a=1&b=2</URLNotaFiscal></ConsultaNFSe>"
           "</ListaNFSe></ns1:RetornoConsultaLote>",
       {}, 1, "https://n.example/v?a=1&b=2"},
      {"an escaped one", "<ns1:RetornoConsultaLote" + ns + "><ListaNFSe><ConsultaNFSe><URLNotaFiscal>"
                         "https://n.example/v?a=1&amp;b=2</URLNotaFiscal></ConsultaNFSe></ListaNFSe>"
                         "</ns1:RetornoConsultaLote>",
       {}, 1, "https://n.example/v?a=1&b=2"},
      {"no list", "<ns1:RetornoConsultaLote" + ns + "><Cabecalho><NumeroLote>9</NumeroLote></Cabecalho>"
                  "</ns1:RetornoConsultaLote>",
       {}, 0, ""},
      {"an empty list", "<ns1:RetornoConsultaLote" + ns + "><ListaNFSe/></ns1:RetornoConsultaLote>", {"X203"}, 0, ""},
      {"no answer element", "<Outra/>", {"X203"}, 0, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    servidor.DefinirRespostaNFSe(200, RespostaDSF("consultarLote", c.resposta));
    provedor->ConsultaLoteRps();
    // A missing list is no error, while an empty list and a missing root both give X203.
    EXPECT_EQ(Codigos(l), c.erros) << ErrosDaRespostaNFSe(l);
    // Fatal, because the next line reads the first summary where one is expected.
    ASSERT_EQ(l.Resumos().Count(), c.resumos);
    if (c.resumos > 0) { EXPECT_EQ(l.Resumos()[0]->Link, c.link); }
  }
}

// ======== ABRASF 2.03 ========

class ProvedorISSDSF203 : public ProvedorISSDSF {
 protected:
  // The echo route with version 2.03, which makes the factory choose another provider class under
  // the same name.
  void PrepararEco203() { PrepararCidade("", servidor.URLNFSe("eco-issdsf203"), "ISSDSF", "2.03"); }
  // The last request as the server logged it, envelope included, whereas XmlEnvio() gives the
  // message alone. It is empty when no request came.
  std::string Corpo() const {
    const auto v = servidor.Pedidos();
    return v.empty() ? std::string() : std::string(v.back()["corpo"]);
  }
  // xmllint's verdict on the message in the ABRASF namespace; "" when valid.
  static std::string Esquema203(const std::string& AXml) {
    vero::testsupport::TToolSandbox caixa("vero-issdsf203-xsd");
    // The schema describes elements of the ABRASF namespace and the message has none, so it is
    // added to a copy; the message itself stays untouched.
    caixa.Write("m.xml", ComNameSpace(AXml));
    // The error stream is joined to the output, so a refusal returns xmllint's messages and shows
    // them in the failed comparison.
    const auto r = caixa.Run("xmllint --noout --schema '" + std::string(VERO_TESTDATA_DIR) +
                             "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/TIPLAN/nfse_v2-03.xsd' m.xml 2>&1");
    return r.exitCode == 0 ? std::string() : r.output;
  }
  static std::string ComNameSpace(const std::string& AXml) {
    // The first closing bracket ends the root's opening tag, as the message has no declaration
    // before it. A default namespace there holds for the children too, except the signatures,
    // which declare their own.
    const size_t fim = AXml.find('>');
    return AXml.substr(0, fim) + " xmlns=\"" + std::string(kNameSpaceABRASFv2) + "\"" + AXml.substr(fim);
  }
};

// Two RPS in a synchronous batch numbered 12: no namespace in the message
// (the ABRASF one only on the envelope for "nfse"), the identification
// without "Prestador", every RPS and the batch signed; the message passes
// the 2.03 schema once in its namespace, its first signature verifies.
TEST_F(ProvedorISSDSF203, LoteSemNameSpaceAssinadoNoEsquema) {
  PrepararEco203();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderISSDSF203*>(provedor), nullptr);
  EXPECT_EQ(provedor->GetConfigWebServices().VersaoDados, "2.03");
  // The provider does not validate here, so the test does it with Esquema203.
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
  const TConfigAssinar& a = provedor->GetConfigAssinar();
  EXPECT_TRUE(a.Rps && a.LoteRps && a.ConsultarLote && a.ConsultarNFSeRps && a.ConsultarNFSe &&
              a.ConsultarNFSePorFaixa && a.ConsultarNFSeServicoPrestado && a.ConsultarNFSeServicoTomado &&
              a.CancelarNFSe && a.RpsGerarNFSe && a.RpsSubstituirNFSe && a.SubstituirNFSe);
  // The echo route has no answer of its own, so it is set before the emission. The result has no
  // namespace in it, while the wrapper has the ABRASF one.
  servidor.DefinirRespostaNFSe(
      200, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<s:Body><ns2:RecepcionarLoteRpsSincronoResponse xmlns:ns2=\"http://www.abrasf.org.br\">"
           "<EnviarLoteRpsSincronoResposta><NumeroLote>12</NumeroLote><DataRecebimento>2026-12-01T10:00:00"
           "</DataRecebimento><Protocolo>P77</Protocolo></EnviarLoteRpsSincronoResposta>"
           "</ns2:RecepcionarLoteRpsSincronoResponse></s:Body></s:Envelope>");
  Notas({"17", "18"});
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  e.Lote = "12";
  e.ModoEnvio = TmodoEnvio::meLoteSincrono;
  provedor->Emite();
  EXPECT_EQ(e.Protocolo, "P77") << ErrosDaRespostaNFSe(e);
  const std::string corpo = Corpo();
  EXPECT_NE(corpo.find("xmlns:nfse=\"http://www.abrasf.org.br\""), std::string::npos) << corpo.substr(0, 400);
  // The prefix is on the operation alone; the message inside starts without one.
  EXPECT_NE(corpo.find("<nfse:RecepcionarLoteRpsSincrono><EnviarLoteRpsSincronoEnvio><LoteRps"), std::string::npos);
  const std::string& msg = e.XmlEnvio();
  ASSERT_EQ(msg.rfind("<EnviarLoteRpsSincronoEnvio><LoteRps", 0), 0u) << msg.substr(0, 300);
  // The identification goes from the batch number through document and registration to the count,
  // with no element around document and registration.
  EXPECT_NE(msg.find(" versao=\"2.03\"><NumeroLote>12</NumeroLote><CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj>"
                     "<InscricaoMunicipal>123456</InscricaoMunicipal><QuantidadeRps>2</QuantidadeRps><ListaRps><Rps>"),
            std::string::npos)
      << msg.substr(0, 400);
  // The only namespace written is the signatures' own.
  std::string semAssinaturas = msg;
  for (size_t p; (p = semAssinaturas.find(" xmlns=\"http://www.w3.org/2000/09/xmldsig#\"")) != std::string::npos;)
    semAssinaturas.erase(p, 44);
  EXPECT_EQ(semAssinaturas.find("xmlns"), std::string::npos) << semAssinaturas.substr(0, 400);
  size_t assinaturas = 0;
  // The blank after the name leaves out closing tags and the other elements that begin with the
  // same word. Two RPS and the batch make three.
  for (size_t p = msg.find("<Signature "); p != std::string::npos; p = msg.find("<Signature ", p + 1)) ++assinaturas;
  EXPECT_EQ(assinaturas, 3u);
  EXPECT_EQ(Esquema203(msg), "");
  const vero::testsupport::TJuizAssinatura juiz{vero::testsupport::CertificadoClienteSefaz(),
                                                vero::testsupport::cSenhaClienteSefaz, "", "Id", "vero-issdsf203"};
  // An empty text is the judge's approval; anything else is the reason for its refusal.
  EXPECT_EQ(juiz.Julgar(msg, "InfDeclaracaoPrestacaoServico"), "");
}

// The unit emission: the RPS alone inside GerarNfseEnvio; a registration
// left empty writes no element of it; the queries of services taken name
// a "Consulente", those of services provided and the range a "Prestador".
TEST_F(ProvedorISSDSF203, UnitarioIdentificacaoEConsultas) {
  PrepararEco203();
  // An empty body will do for the whole test, which looks at what is sent and leaves the results
  // unchecked.
  servidor.DefinirRespostaNFSe(200, "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body/>"
                                    "</s:Envelope>");
  Notas({"17"});
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  e.ModoEnvio = TmodoEnvio::meUnitario;
  provedor->Emite();
  EXPECT_EQ(e.XmlEnvio().rfind("<GerarNfseEnvio><Rps>", 0), 0u) << e.XmlEnvio().substr(0, 200);
  // Together with the start checked above, this shows that the RPS has no batch element around it.
  EXPECT_TRUE(e.XmlEnvio().ends_with("</Rps></GerarNfseEnvio>")) << e.XmlEnvio();
  EXPECT_NE(Corpo().find("<nfse:GerarNfse><GerarNfseEnvio><Rps>"), std::string::npos);

  // Emptied for one emission and restored after it, so that the queries go out with the full
  // identification.
  nfse.Configuracoes().Geral().Emitente().InscMun = "";
  e.ModoEnvio = TmodoEnvio::meLoteSincrono;
  e.Lote = "13";
  provedor->Emite();
  // The count follows the document at once, so no empty registration element stands between them.
  EXPECT_NE(e.XmlEnvio().find("</CpfCnpj><QuantidadeRps>1</QuantidadeRps>"), std::string::npos)
      << e.XmlEnvio().substr(0, 400);
  nfse.Configuracoes().Geral().Emitente().InscMun = "123456";

  const struct {
    TtpConsulta tipo;
    const char* operacao;
    const char* inicio;
  } casos[] = {
      {TtpConsulta::tcServicoTomado, "<nfse:ConsultarNfseServicoTomado>", "<ConsultarNfseServicoTomadoEnvio><Consulente><CpfCnpj>"},
      {TtpConsulta::tcServicoPrestado, "<nfse:ConsultarNfseServicoPrestado>", "<ConsultarNfseServicoPrestadoEnvio><Prestador><CpfCnpj>"},
      {TtpConsulta::tcPorFaixa, "<nfse:ConsultarNfseFaixa>", "<ConsultarNfseFaixaEnvio><Prestador><CpfCnpj>"},
  };
  TNFSeConsultaNFSeResponse& c = nfse.WebService().ConsultaNFSe;
  for (const auto& k : casos) {
    SCOPED_TRACE(k.operacao);
    // Range and period are both filled for each type, so the same lines serve the three queries.
    c.InfConsultaNFSe().tpConsulta = k.tipo;
    c.InfConsultaNFSe().NumeroIniNFSe = "1";
    c.InfConsultaNFSe().NumeroFinNFSe = "9";
    c.InfConsultaNFSe().DataInicial = EncodeDate(2026, 12, 1);
    c.InfConsultaNFSe().DataFinal = EncodeDate(2026, 12, 31);
    provedor->ConsultaNFSe();
    // The errors are added to the failure text, since a query refused before sending would leave
    // no message to compare.
    EXPECT_EQ(c.XmlEnvio().rfind(k.inicio, 0), 0u) << c.XmlEnvio().substr(0, 300) << ErrosDaRespostaNFSe(c);
    EXPECT_NE(Corpo().find(k.operacao), std::string::npos);
  }
}

// The clean-up before the reply is read: a lone "&" between two query
// parameters of a link escaped, a 0x0B inside a text gone, the body's
// content without prefixes.
TEST_F(ProvedorISSDSF203, LimpezaDaResposta) {
  PrepararEco203();
  // The client is used directly and nothing is sent: the clean-up is a plain function of the
  // reply's text.
  auto ws = provedor->CriarServiceClient(TMetodo::tmConsultarNFSePorRps);
  // The literal is split after the control character because the "d" that follows is a hexadecimal
  // digit and would be taken into the escape.
  const std::string resposta =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">"
      "<s:Body><ns2:ConsultarNfseRpsResposta xmlns:ns2=\"http://www.abrasf.org.br/nfse.xsd\"><ns2:Link>https://n.example/v?a=1&b=2"
      "</ns2:Link><ns2:Texto>linha\x0B" "dois</ns2:Texto></ns2:ConsultarNfseRpsResposta></s:Body></s:Envelope>";
  // Envelope and body are gone, and the prefixes with them, but the declaration of the prefix
  // stays on the root. The ampersand comes out escaped and the two halves of the text are joined.
  EXPECT_EQ(ws->TratarXmlRetornado(resposta),
            "<ConsultarNfseRpsResposta xmlns:ns2=\"http://www.abrasf.org.br/nfse.xsd\"><Link>https://n.example/v?a=1&amp;b=2"
            "</Link><Texto>linhadois</Texto></ConsultarNfseRpsResposta>");
}

// ======== Siat ========

class ProvedorSiat : public ProvedorISSDSF {
 protected:
  // The judged route by default, the echo route on request. PrepararCidade sets an issuer's name
  // of its own, so this one is put in its place afterwards.
  void PrepararSiat(bool eco = false) {
    PrepararCidade(eco ? "" : "siat", eco ? servidor.URLNFSe("eco-siat") : servidor.URLNFSe("wsdl/siat"), "Siat");
    nfse.Configuracoes().Geral().Emitente().RazSocial = kRemetente;
  }
  // The route decodes "mensagemXml" once and parses the message: a quote,
  // "&" and "<" must come out of it as text.
  static constexpr const char* kRemetente = "Servicos \"Belem\" & <Cia>";
};

// The automatic mode sends an asynchronous batch through "enviar", the
// message escaped in "mensagemXml"; the synchronous one is not offered by
// the client; the batch query, the period query and the cancellation read
// the element the client takes out of the return. The issuer's name and
// the reason, with a quote, "&" and "<", reach the route as text.
TEST_F(ProvedorSiat, LoteAssincronoConsultasECancelamento) {
  PrepararSiat();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderSiat*>(provedor), nullptr);
  EXPECT_EQ(provedor->GetConfigGeral().ModoEnvio, TmodoEnvio::meLoteAssincrono);
  EXPECT_EQ(provedor->GetConfigMsgDados().Prefixo, "ns1");
  NotasDoIni({4});
  // No mode is given, so the asynchronous one configured above must be what sends it to "enviar".
  Emitir();
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  auto p = Ultimo();
  ConferirPedido(p, "enviar", true);
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.Protocolo, "90017");
  // The message is escaped text here, where ISSDSF puts it in a CDATA section.
  EXPECT_NE(p.value("corpo", "").find("<mensagemXml>&lt;ns1:ReqEnvioLoteRPS xmlns:ns1="), std::string::npos);
  EXPECT_NE(Conteudo(e.XmlEnvio(), "CodCidade"), "");
  ASSERT_EQ(p["partes"].size(), 1u);
  // Read from the message as the route decoded it: with one escape too few it would not parse,
  // with one too many the entities would show in the name.
  EXPECT_EQ(TextoLidoPorXmllint(p["partes"][0]["xml"], "RazaoSocialRemetente"), kRemetente)
      << std::string(p["partes"][0]["xml"]).substr(0, 800);

  // The mode is asked for explicitly, so the provider does not replace it, and the client's
  // refusal comes back as X999 among the errors.
  Emitir(TmodoEnvio::meLoteSincrono);
  ASSERT_EQ(Codigos(e), std::vector<std::string>{"X999"});
  EXPECT_NE(e.Erros()[0]->Descricao.find("Recepcionar Síncrono"), std::string::npos) << e.Erros()[0]->Descricao;

  TNFSeConsultaLoteRpsResponse& l = nfse.WebService().ConsultaLoteRps;
  l.Lote = "7";
  l.Protocolo = "90017";
  provedor->ConsultaLoteRps();
  ConferirPedido(Ultimo(), "consultarLote", false);
  ASSERT_TRUE(l.Sucesso) << ErrosDaRespostaNFSe(l);
  EXPECT_EQ(l.Data, vero::rtl::EncodeDateTime(2026, 12, 1, 10, 21, 0, 0));
  ASSERT_EQ(l.Resumos().Count(), 1);
  EXPECT_EQ(l.Resumos()[0]->NumeroNota, "3021");

  // Emptied, so that the note counted below comes from the query and not from the emission.
  nfse.NotasFiscais().Clear();
  TNFSeConsultaNFSeResponse& c = nfse.WebService().ConsultaNFSe;
  c.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
  c.InfConsultaNFSe().DataInicial = EncodeDate(2026, 12, 1);
  c.InfConsultaNFSe().DataFinal = EncodeDate(2026, 12, 31);
  provedor->ConsultaNFSe();
  ConferirPedido(Ultimo(), "consultarNota", true);
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  EXPECT_EQ(nfse.NotasFiscais().Count(), 1);

  TNFSeCancelaNFSeResponse& k = nfse.WebService().CancelaNFSe;
  k.InfCancelamento().NumeroNFSe = "3021";
  k.InfCancelamento().CodVerificacao = "AB12CD34";
  k.InfCancelamento().MotCancelamento = "Erro \"de\" digitacao & <x>";
  provedor->CancelaNFSe();
  p = Ultimo();
  ConferirPedido(p, "cancelar", true);
  ASSERT_TRUE(k.Sucesso) << ErrosDaRespostaNFSe(k);
  ASSERT_EQ(p["partes"].size(), 1u);
  // The reason takes the same path as the issuer's name, so it is checked in the same way.
  EXPECT_EQ(TextoLidoPorXmllint(p["partes"][0]["xml"], "MotivoCancelamento"), "Erro \"de\" digitacao & <x>")
      << std::string(p["partes"][0]["xml"]);
  // The note loaded by the query is the one that receives the cancellation.
  EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("<MotivoCancelamento>"), std::string::npos);

  // The sequential RPS reaches a client operation Siat does not offer.
  provedor->ConsultarSeqRps();
  TNFSeConsultarSeqRpsResponse& s = nfse.WebService().ConsultarSeqRps;
  ASSERT_EQ(Codigos(s), std::vector<std::string>{"X999"});
  EXPECT_NE(s.Erros()[0]->Descricao.find("não implementado para este provedor"), std::string::npos);
}

// An entity of the message is escaped once more with the rest: the
// service's one decoding gives it back.
TEST_F(ProvedorSiat, EntidadeDaMensagemEscapadaDeNovo) {
  // The echo route is used because the envelope is compared as it was sent, with its escapes, and
  // not as a decoded message.
  PrepararSiat(true);
  // The ampersand is "&amp;" in the message, and escaping the message for the envelope makes that
  // "&amp;amp;".
  nfse.Configuracoes().Geral().Emitente().RazSocial = "Servicos & Cia";
  servidor.DefinirRespostaNFSe(200, "");
  NotasDoIni({4});
  Emitir();
  const auto v = servidor.Pedidos();
  // Fatal, because the next line takes the last request of the list.
  ASSERT_FALSE(v.empty());
  const std::string corpo = v.back()["corpo"];
  EXPECT_NE(corpo.find("&lt;RazaoSocialRemetente&gt;Servicos &amp;amp; Cia&lt;/RazaoSocialRemetente&gt;"),
            std::string::npos)
      << corpo.substr(0, 800);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
