// The SigISS provider, versions 1.00, 1.01 and 1.03, through the factory:
// against the stand-in's SigISS route (the writer's document as the RPC
// body, the action the city's root + "#" + the operation, the envelope's
// declarations, the password as text; RPC-typed answers in Latin-1) for
// what travels, and on the echo route for the answers the system may give.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/nfse/providers/SigISS/SigISSProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/text/VozuEscapar.h"

namespace vero::documents::nfse::testes {
namespace {

// The value given to the provider as ProSoapAction. The tests expect it back as the envelope's
// "urn" declaration and in front of the operation, so GerarNota travels with the action
// "urn:vero:sigiss#GerarNota".
constexpr const char* kAcao = "urn:vero:sigiss";
// Configured for the three versions alike, but expected only in the query and cancellation of
// 1.03. The messages of 1.00 and 1.01, and the emission of 1.03 too, stay in "urn:sigiss_ws".
constexpr const char* kNS103 = "https://sigiss.example/ws/v1_03";

// Keeps the collection's order and its duplicates, so comparing the result with a vector checks
// the number of messages and their order together with the codes.
std::vector<std::string> Codigos(TNFSeEventoCollection& c) {
  std::vector<std::string> r;
  for (int i = 0; i < c.Count(); ++i) r.push_back(c[i]->Codigo);
  return r;
}

// An RPC answer of the system around AConteudo.
std::string RespostaSigISS(const std::string& AOperacao, const std::string& AConteudo) {
  // AConteudo is pasted in as it is, so a caller must pass well-formed, already escaped XML,
  // unless damage is what it wants to test. The answer's root is the operation plus "Response"
  // under the ns1 prefix, and the declared encoding is Latin-1, so non-ASCII content would have to
  // be in that encoding.
  return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><SOAP-ENV:Envelope "
         "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"
         "<SOAP-ENV:Body><ns1:" +
         AOperacao + "Response xmlns:ns1=\"urn:sigiss_ws\">" + AConteudo + "</ns1:" + AOperacao +
         "Response></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}
// One message of the answer's list. The three texts go in unescaped: a test that wants an
// ampersand in the answer has to write the entity itself, as MensagensDasRespostas does.
std::string Item(const std::string& id, const std::string& processo, const std::string& erro) {
  return "<item xsi:type=\"tns:tcEstruturaDescricaoErros\"><id xsi:type=\"xsd:string\">" + id +
         "</id><DescricaoProcesso xsi:type=\"xsd:string\">" + processo +
         "</DescricaoProcesso><DescricaoErro xsi:type=\"xsd:string\">" + erro + "</DescricaoErro></item>";
}

// Two ways to set up: PrepararRota for tests that look at what was sent, read back through
// PedidosSigISS, and PrepararEco for tests that choose the answer with DefinirRespostaNFSe. One of
// them must run before Emitir, Consultar or Cancelar, which work on the provider prepared there.
class ProvedorSigISS : public TRotaWsdlTeste {
 protected:
  void PrepararRota(const char* AVersao) {
    // The path segment is the version without its dot, "1.03" giving "103". Any other text than
    // 1.03 or 1.01 falls to "100".
    const std::string v = std::string(AVersao) == "1.03" ? "103" : std::string(AVersao) == "1.01" ? "101" : "100";
    Preparar({.Provedor = "SigISS", .Versao = AVersao,
              .LinhasCidade = std::string("ProSoapAction=") + kAcao + "\nProNameSpace=" + kNS103 + "\n",
              // No client certificate: the port that asks for none.
              .Endereco = "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) +
                          "/nfse/sigiss/" + v});
    // The request log is a file, so entries of the previous version in a loop would stay in it.
    // Removing it lets EmiteEmCadaVersao demand exactly one request after each emission.
    std::filesystem::remove(servidor.Pasta() / "nfse_sigiss.jsonl");
    // The spaces are deliberate test data: the expected messages carry 4321 in ccm without them,
    // so the registration has to be trimmed on the way out.
    nfse.Configuracoes().Geral().Emitente().InscMun = " 4321 ";
  }
  // Unlike PrepararRota this neither clears the request log nor sets the municipal registration,
  // since the tests on this route judge how the answer is read and not what was sent.
  void PrepararEco(const char* AVersao = "1.00") {
    Preparar({.Provedor = "SigISS", .Versao = AVersao,
              .LinhasCidade = std::string("ProSoapAction=") + kAcao + "\nProNameSpace=" + kNS103 + "\n",
              .Endereco = "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) +
                          "/nfse/eco-sigiss"});
  }
  // Reads the file again at each call. After an operation, back() is therefore the latest request,
  // and comparing sizes before and after shows whether anything was sent.
  std::vector<nlohmann::json> PedidosSigISS() const {
    return vero::testsupport::LerPedidosGravados(servidor.Pasta() / "nfse_sigiss.jsonl");
  }
  // Adds a note to the component's list and gives it its own RPS number in place of the fixture's.
  // The load is checked with EXPECT because ASSERT needs a function returning void; a failed load
  // is reported and the test goes on.
  TNFSe& Nota(const std::string& ARps) {
    TNotaFiscal& nota = nfse.NotasFiscais().New();
    EXPECT_TRUE(nota.LerArqIni(std::string(VERO_TESTDATA_DIR) + "/nfse-layouts/sigiss-rps.ini"));
    nota.NFSe().IdentificacaoRps.Numero = ARps;
    return nota.NFSe();
  }
  // Emits what is in NotasFiscais at that moment, so a test clears the list before adding its
  // note. Calling it again without a new note sends the same RPS again.
  void Emitir() {
    nfse.WebService().Emite.ModoEnvio = TmodoEnvio::meAutomatico;
    provedor->Emite();
  }
  // Sets the query kind together with the number, so nothing depends on an earlier query. An empty
  // number is allowed here and is how the X108 refusal is provoked.
  void Consultar(const std::string& ANumero) {
    TNFSeConsultaNFSeResponse& c = nfse.WebService().ConsultaNFSe;
    c.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
    c.InfConsultaNFSe().NumeroIniNFSe = ANumero;
    provedor->ConsultaNFSe();
  }
  // Rewrites all four fields at each call, so a value from an earlier cancellation cannot hide a
  // missing one. Empty arguments are passed on untouched, to reach the provider's own checks.
  void Cancelar(const std::string& ANumero, const std::string& ACodigo, const std::string& AMotivo) {
    TInfCancelamento& i = nfse.WebService().CancelaNFSe.InfCancelamento();
    i.NumeroNFSe = ANumero;
    i.CodCancelamento = ACodigo;
    i.MotCancelamento = AMotivo;
    i.email = "fiscal@example.com";
    provedor->CancelaNFSe();
  }
  // The password as the messages carry it.
  static std::string Senha() { return vero::foundation::EscaparTextoXml(kSenhaTeste); }
};

TEST_F(ProvedorSigISS, FabricaEConfiguracao) {
  // The test functions capture nothing and so convert to plain function pointers. For 1.00 the
  // cast to the base class is not enough, because it would also succeed on a class derived from
  // it; the two other types are ruled out explicitly.
  const struct {
    const char* versao;
    bool (*tipo)(TVozuNFSeXProvider*);
  } casos[] = {
      {"1.00", [](TVozuNFSeXProvider* p) {
         return dynamic_cast<TVozuNFSeProviderSigISS*>(p) != nullptr &&
                dynamic_cast<TVozuNFSeProviderSigISS101*>(p) == nullptr &&
                dynamic_cast<TVozuNFSeProviderSigISS103*>(p) == nullptr;
       }},
      {"1.01", [](TVozuNFSeXProvider* p) { return dynamic_cast<TVozuNFSeProviderSigISS101*>(p) != nullptr; }},
      {"1.03", [](TVozuNFSeXProvider* p) { return dynamic_cast<TVozuNFSeProviderSigISS103*>(p) != nullptr; }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.versao);
    PrepararRota(c.versao);
    EXPECT_TRUE(c.tipo(provedor));
    const TConfigGeral& g = provedor->GetConfigGeral();
    // The same mark the layout's writer puts in the service description, where two lines become
    // "Desenvolvimento|Suporte".
    EXPECT_EQ(g.QuebradeLinha, "|");
    EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meUnitario);
    EXPECT_EQ(g.MaxRpsLote, 1);
    // The certificate is not used for the HTTP connection. The next check still finds
    // RequerCertificado set, yet SemCertificado shows that an emission goes through with none
    // loaded.
    EXPECT_FALSE(g.UseCertificateHTTP);
    EXPECT_TRUE(g.Autenticacao.RequerLoginSenha && g.Autenticacao.RequerCertificado);
    const auto& sd = g.ServicosDisponibilizados;
    EXPECT_TRUE(sd.EnviarUnitario && sd.ConsultarNfse && sd.CancelarNfse);
    EXPECT_FALSE(sd.EnviarLoteAssincrono || sd.EnviarLoteSincrono || sd.ConsultarRps || sd.ConsultarLote);
    EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
    // Holds for 1.03 as well, although the city's lines configure another namespace: that one does
    // not replace the namespace of the RPS document.
    EXPECT_EQ(provedor->GetConfigMsgDados().XmlRps.NameSpace, "urn:sigiss_ws");
    const TConfigAssinar& a = provedor->GetConfigAssinar();
    EXPECT_FALSE(a.Rps || a.LoteGerarNFSe || a.CancelarNFSe || a.ConsultarNFSe);
  }
}

// One RPS per version: the writer's document is the body, the action the
// city's root and "#GerarNota", the password arrives as text; the answer's
// result, number, code and link are read, its notice kept as an alert.
TEST_F(ProvedorSigISS, EmiteEmCadaVersao) {
  for (const char* versao : {"1.00", "1.01", "1.03"}) {
    SCOPED_TRACE(versao);
    PrepararRota(versao);
    nfse.NotasFiscais().Clear();
    Nota("77");
    Emitir();
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    const auto pedidos = PedidosSigISS();
    // Fatal on purpose: pedidos[0] below would be out of range if nothing had been sent. Exactly
    // one request also means that the emission made no further call of its own.
    ASSERT_EQ(pedidos.size(), 1u) << ErrosDaRespostaNFSe(e);
    const auto& p = pedidos[0];
    // The route writes down here why it turned a request away, so an empty text means that it
    // accepted the message. Checking it first gives a clearer failure than the later comparisons.
    EXPECT_EQ(p["recusa"], "");
    EXPECT_EQ(p["operacao"], "GerarNota");
    EXPECT_EQ(p["soapaction"], std::string(kAcao) + "#GerarNota");
    EXPECT_EQ(p["declaracoes"]["urn"], kAcao);
    EXPECT_EQ(p["declaracoes"]["xsi"], "http://www.w3.org/2001/XMLSchema-instance");
    EXPECT_EQ(p["declaracoes"]["xsd"], "http://www.w3.org/2001/XMLSchema");
    // Compared with the raw password, because the route has already parsed the XML. In the message
    // itself the password stands escaped, as Senha() builds it for the exact comparisons of the
    // query and the cancellation.
    EXPECT_EQ(p["filhos"]["senha"], kSenhaTeste);
    ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
    // rfind with position 0 tests a prefix without searching the rest of the text. The document
    // has to open the same way in the three versions, the namespace of 1.03 included.
    EXPECT_EQ(e.XmlEnvio().rfind("<GerarNota xmlns=\"urn:sigiss_ws\"><DescricaoRps><ccm>", 0), 0u) << e.XmlEnvio();
    EXPECT_NE(std::string(p["corpo"]).find(e.XmlEnvio()), std::string::npos);
    EXPECT_EQ(e.Situacao, "1");
    EXPECT_FALSE(e.NumeroNota.empty());
    // The route derives the code and the link from the number it gave out. Since the number is not
    // fixed, the expected values are built from it: a note N has the code "AUT" followed by N, and
    // its link carries both.
    EXPECT_EQ(e.Protocolo, "AUT" + e.NumeroNota);
    EXPECT_EQ(e.Link, "https://sigiss.example/nota?n=" + e.NumeroNota + "&c=AUT" + e.NumeroNota);
    ASSERT_EQ(e.Alertas().Count(), 1);
    EXPECT_EQ(e.Alertas()[0]->Descricao, "Nota gerada com sucesso");
    // The emission's answer brings number, code and link but no note document, so the listed note
    // must not end up with XML that was never received.
    EXPECT_EQ(nfse.NotasFiscais().Items(0).XmlNfse, "");
    ConferirSegredosMascarados();
  }
}

// No certificate is needed: the emission goes without one.
TEST_F(ProvedorSigISS, SemCertificado) {
  PrepararRota("1.00");
  nfse.Configuracoes().Certificados().SetArquivoPFX("");
  nfse.Configuracoes().Certificados().SetSenha("");
  // Path and password are emptied in the configuration, and the SSL object also drops what it may
  // have loaded already, so neither source can supply a certificate to this exchange.
  nfse.SSL().DescarregarCertificado();
  nfse.NotasFiscais().Clear();
  Nota("90");
  Emitir();
  EXPECT_TRUE(nfse.WebService().Emite.Sucesso) << ErrosDaRespostaNFSe(nfse.WebService().Emite);
}

// The query by number: 1.00 and 1.01 by "ConsultarNotaPrestador", the note
// of the RPS it names loaded with the whole answer; 1.03 by the services
// rendered, in the city's namespace, with the user's CPF.
TEST_F(ProvedorSigISS, ConsultaPorNumero) {
  for (const char* versao : {"1.00", "1.01"}) {
    SCOPED_TRACE(versao);
    PrepararRota(versao);
    nfse.NotasFiscais().Clear();
    // Emitting first puts RPS 78 in the list and makes it known to the route. The query's answer
    // then names that RPS, and the later count of 1 proves that the note was found and filled, not
    // added a second time.
    Nota("78");
    Emitir();
    ASSERT_TRUE(nfse.WebService().Emite.Sucesso) << ErrosDaRespostaNFSe(nfse.WebService().Emite);
    Consultar("3051");
    TNFSeConsultaNFSeResponse& c = nfse.WebService().ConsultaNFSe;
    const auto p = PedidosSigISS().back();
    EXPECT_EQ(p["recusa"], "");
    EXPECT_EQ(p["soapaction"], std::string(kAcao) + "#ConsultarNotaPrestador");
    // The CNPJ travels here with its punctuation, while the emission's writer gives the bare
    // digits. The comparison is of the whole message, so element order and the escaped password
    // are fixed by it too.
    EXPECT_EQ(c.XmlEnvio(), "<ConsultarNotaPrestador xmlns=\"urn:sigiss_ws\"><DadosPrestador><ccm>4321</ccm>"
                            "<cnpj>11.222.333/0001-81</cnpj><senha>" + Senha() +
                                "</senha></DadosPrestador><Nota>3051</Nota></ConsultarNotaPrestador>");
    ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
    EXPECT_EQ(c.NumeroNota, "3051");
    EXPECT_EQ(c.NumeroRps, "78");
    // The status is handed on as the answer's own text, not translated. 1.03 gives "1" in the same
    // field, so a caller has to know the version to interpret it.
    EXPECT_EQ(c.Situacao, "Cancelada");
    EXPECT_EQ(c.CodigoVerificacao, "QW12ER");
    EXPECT_EQ(c.Protocolo, "QW12ER");
    EXPECT_EQ(c.Link, "https://sigiss.example/nota?n=3051&c=QW12ER");
    ASSERT_EQ(nfse.NotasFiscais().Count(), 1);
    // The note keeps the whole cleaned answer as its XML. In 1.03 it keeps just the EspelhoNfse
    // part, which is why the two prefixes tested in this test differ.
    EXPECT_EQ(nfse.NotasFiscais().Items(0).XmlNfse.rfind("<ConsultarNotaPrestadorResponse", 0), 0u)
        << nfse.NotasFiscais().Items(0).XmlNfse.substr(0, 200);
    EXPECT_EQ(nfse.NotasFiscais().Items(0).NFSe().Numero, "3051");
    ConferirSegredosMascarados();
  }

  PrepararRota("1.03");
  // The user is sent as cpf, and the surrounding spaces must be gone there. Without a user 1.03
  // refuses the query, as CancelamentoPorVersao checks.
  nfse.Configuracoes().Geral().Emitente().WSUser = " 98765432100 ";
  nfse.NotasFiscais().Clear();
  Nota("79");
  Emitir();
  Consultar("3051");
  TNFSeConsultaNFSeResponse& c = nfse.WebService().ConsultaNFSe;
  const auto p = PedidosSigISS().back();
  EXPECT_EQ(p["recusa"], "");
  EXPECT_EQ(p["soapaction"], std::string(kAcao) + "#ConsultarNfseServicoPrestado");
  EXPECT_EQ(c.XmlEnvio(), std::string("<ConsultarNfseServicoPrestado xmlns=\"") + kNS103 +
                              "\"><ConsultarNfseServicoPrestadoEnvio><ccm>4321</ccm><cnpj>11.222.333/0001-81</cnpj>"
                              "<cpf>98765432100</cpf><senha>" + Senha() +
                              "</senha><numero_nfse>3051</numero_nfse></ConsultarNfseServicoPrestadoEnvio>"
                              "</ConsultarNfseServicoPrestado>");
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  EXPECT_EQ(c.NumeroNota, "3051");
  EXPECT_EQ(c.CodigoVerificacao, "QW12ER");
  EXPECT_EQ(c.Link, "https://sigiss.example/espelho?n=3051&c=QW12ER");
  EXPECT_EQ(c.Situacao, "1");  // its StatusNfse
  EXPECT_EQ(c.NumeroRps, "79");
  ASSERT_EQ(nfse.NotasFiscais().Count(), 1);
  EXPECT_EQ(nfse.NotasFiscais().Items(0).XmlNfse.rfind("<EspelhoNfse><Nfse><IdentificacaoNfse>", 0), 0u)
      << nfse.NotasFiscais().Items(0).XmlNfse.substr(0, 200);
}

// The cancellation by version, and what each refuses before sending.
TEST_F(ProvedorSigISS, CancelamentoPorVersao) {
  // Quotes, an ampersand and angle brackets would break the message if pasted in raw. 1.00 and
  // 1.01 must carry the escaped form, whereas the message of 1.03 has no place for a reason at
  // all.
  const std::string motivo = "Erro \"grave\" & <outro>";
  const std::string m = vero::foundation::EscaparTextoXml(motivo);
  const std::string p = "<ccm>4321</ccm><cnpj>11.222.333/0001-81</cnpj>";
  // The same data in three shapes: 1.00 keeps everything in one group, 1.01 moves registration,
  // CNPJ and password to DadosPrestador, and 1.03 uses one group again with cpf, a differently
  // named code and the city's namespace.
  const struct {
    const char* versao;
    std::string mensagem;
  } casos[] = {
      {"1.00", "<CancelarNota xmlns=\"urn:sigiss_ws\"><DadosCancelaNota>" + p + "<senha>" + Senha() +
                   "</senha><nota>3051</nota><cMotivo>2</cMotivo><xMotivo>" + m +
                   "</xMotivo><email>fiscal@example.com</email></DadosCancelaNota></CancelarNota>"},
      {"1.01", "<CancelarNota xmlns=\"urn:sigiss_ws\"><DadosPrestador>" + p + "<senha>" + Senha() +
                   "</senha></DadosPrestador><DescricaoCancelaNota><nota>3051</nota><cMotivo>2</cMotivo><xMotivo>" +
                   m + "</xMotivo><email>fiscal@example.com</email></DescricaoCancelaNota></CancelarNota>"},
      {"1.03", std::string("<CancelarNota xmlns=\"") + kNS103 + "\"><DescricaoCancelaNota>" + p +
                   "<cpf></cpf><senha>" + Senha() +
                   "</senha><nota>3051</nota><cod_cancelamento>2</cod_cancelamento>"
                   "<email>fiscal@example.com</email></DescricaoCancelaNota></CancelarNota>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.versao);
    PrepararRota(c.versao);
    // With no user the cancellation of 1.03 still goes out and carries an empty cpf element. The
    // query of the same version refuses that case.
    nfse.Configuracoes().Geral().Emitente().WSUser = "";
    // A reference to the component's one response object, so after each later Cancelar it shows
    // the newest outcome and need not be fetched again.
    TNFSeCancelaNFSeResponse& k = nfse.WebService().CancelaNFSe;
    Cancelar("3051", "2", motivo);
    const auto pedido = PedidosSigISS().back();
    EXPECT_EQ(pedido["recusa"], "");
    EXPECT_EQ(pedido["soapaction"], std::string(kAcao) + "#CancelarNota");
    EXPECT_EQ(k.XmlEnvio(), c.mensagem);
    ASSERT_TRUE(k.Sucesso) << ErrosDaRespostaNFSe(k);
    EXPECT_EQ(k.Situacao, "1");
    EXPECT_EQ(k.NumeroNota, "3051");
    EXPECT_EQ(k.Link, "https://sigiss.example/nota?n=3051&c=AUT3051");

    // The count is taken after the good cancellation. Three attempts follow, and the final
    // comparison covers them all: for 1.03 exactly one more request proves that the two refused
    // attempts sent nothing.
    const size_t enviados = PedidosSigISS().size();
    Cancelar("", "2", motivo);
    EXPECT_EQ(Codigos(k.Erros()), std::vector<std::string>{"X108"});
    Cancelar("3051", "", motivo);
    EXPECT_EQ(Codigos(k.Erros()), std::vector<std::string>{"X109"});
    Cancelar("3051", "2", "");
    // An empty reason is an error only where a reason travels. 1.03 does not send one, so the
    // cancellation is accepted there, while the other two stop with X110 before sending.
    if (std::string(c.versao) == "1.03") {
      EXPECT_TRUE(k.Sucesso) << ErrosDaRespostaNFSe(k);
      EXPECT_EQ(PedidosSigISS().size(), enviados + 1);
    } else {
      EXPECT_EQ(Codigos(k.Erros()), std::vector<std::string>{"X110"});
      EXPECT_EQ(PedidosSigISS().size(), enviados);
    }
  }
  // 1.03's query needs the user and the password.
  PrepararRota("1.03");
  nfse.Configuracoes().Geral().Emitente().WSUser = "";
  Consultar("3051");
  EXPECT_EQ(Codigos(nfse.WebService().ConsultaNFSe.Erros()), std::vector<std::string>{"X119"});
  // "1" is enough to pass the check on the user, which asks for a text and not for a valid CPF.
  // What remains missing is the password, hence X120 alone.
  nfse.Configuracoes().Geral().Emitente().WSUser = "1";
  nfse.Configuracoes().Geral().Emitente().WSSenha = "";
  Consultar("3051");
  EXPECT_EQ(Codigos(nfse.WebService().ConsultaNFSe.Erros()), std::vector<std::string>{"X120"});
  // The password is still empty here, yet X108 is the single error: the number is checked first
  // and the query stops there.
  Consultar("");
  EXPECT_EQ(Codigos(nfse.WebService().ConsultaNFSe.Erros()), std::vector<std::string>{"X108"});
}

// Errors and notices told apart by their texts, wherever the list sits;
// the result decides the emission.
TEST_F(ProvedorSigISS, MensagensDasRespostas) {
  PrepararEco();
  // A successful result with note 9, put in front of most cases so that the messages alone make
  // the difference between them. The last case leaves it out and has result 0.
  const std::string ok = "<RetornoNota xsi:type=\"tns:tcRetornoNota\"><Resultado xsi:type=\"xsd:int\">1</Resultado>"
                         "<Nota xsi:type=\"xsd:int\">9</Nota></RetornoNota>";
  const auto lista = [](const std::string& itens) {
    return "<DescricaoErros xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"tns:tcEstruturaDescricaoErros[1]\">" +
           itens + "</DescricaoErros>";
  };
  // An item is an alert if its id begins with A, its error text says there are no errors or its
  // process text reports success; otherwise it is an error. "E5" with "Sem erros" is thus an
  // alert. An item without process text is dropped, and result 0 without items becomes an error
  // with code "0".
  const struct {
    const char* nome;
    std::string conteudo;
    std::vector<std::string> erros, alertas;
  } casos[] = {
      {"an error", ok + lista(Item("E5", "Falha no CNPJ", "CNPJ invalido")), {"E5"}, {}},
      {"no errors text", ok + lista(Item("E5", "Falha no CNPJ", "Sem erros")), {}, {"E5"}},
      {"a success process", ok + lista(Item("E5", "Nota gerada com sucesso", "x")), {}, {"E5"}},
      {"an A id", ok + lista(Item("A5", "Falha no CNPJ", "CNPJ invalido")), {}, {"A5"}},
      {"no process text", ok + lista(Item("A5", "", "Sem erros")), {}, {}},
      {"under Mensagens", ok + "<Mensagens>" + Item("E6", "Falha", "Motivo") + "</Mensagens>", {"E6"}, {}},
      {"under the root", ok + Item("E7", "Falha", "Motivo") + Item("A8", "Aviso", "Sem erros"), {"E7"}, {"A8"}},
      {"result 0 without items", "<RetornoNota><Resultado>0</Resultado></RetornoNota>", {"0"}, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    servidor.DefinirRespostaNFSe(200, RespostaSigISS("GerarNota", c.conteudo));
    nfse.NotasFiscais().Clear();
    Nota("80");
    Emitir();
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    EXPECT_EQ(Codigos(e.Erros()), c.erros) << ErrosDaRespostaNFSe(e);
    EXPECT_EQ(Codigos(e.Alertas()), c.alertas);
    // An error item makes the emission fail even beside result 1, as in the first case, while
    // alerts leave it successful.
    EXPECT_EQ(e.Sucesso, c.erros.empty());
  }
  servidor.DefinirRespostaNFSe(
      200, RespostaSigISS("GerarNota", ok + lista(Item("E5", "Falha &amp; \"aspas\"", "CNPJ invalido"))));
  Emitir();
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  ASSERT_EQ(e.Erros().Count(), 1);
  // The process text becomes the description and the error text the correction. The entity in the
  // answer comes back as a plain ampersand, so the cleaning's own escaping of ampersands leaves no
  // doubled entity behind.
  EXPECT_EQ(e.Erros()[0]->Descricao, "Falha & \"aspas\"");
  EXPECT_EQ(e.Erros()[0]->Correcao, "CNPJ invalido");
  EXPECT_EQ(e.Situacao, "1");

  // A query answer without DadosNota still becomes a note, a new one.
  servidor.DefinirRespostaNFSe(200, RespostaSigISS("ConsultarNotaPrestador",
                                                   lista(Item("E9", "Nota inexistente", "Numero invalido"))));
  // With the list empty, the note counted below can only come from the query itself, although its
  // answer holds nothing but an error.
  nfse.NotasFiscais().Clear();
  Consultar("1");
  TNFSeConsultaNFSeResponse& c = nfse.WebService().ConsultaNFSe;
  EXPECT_EQ(Codigos(c.Erros()), std::vector<std::string>{"E9"});
  ASSERT_EQ(nfse.NotasFiscais().Count(), 1);
  EXPECT_EQ(nfse.NotasFiscais().Items(0).XmlNfse.rfind("<ConsultarNotaPrestadorResponse>", 0), 0u)
      << nfse.NotasFiscais().Items(0).XmlNfse;
  // A damaged answer.
  servidor.DefinirRespostaNFSe(200, RespostaSigISS("CancelarNota", "<RetornoNota><Resultado>1</Resultado>"));
  // RetornoNota is never closed in this answer. The damage must end as X999, first in the list of
  // errors, and not as an exception leaving CancelaNFSe.
  Cancelar("1", "2", "x");
  ASSERT_GE(nfse.WebService().CancelaNFSe.Erros().Count(), 1);
  EXPECT_EQ(nfse.WebService().CancelaNFSe.Erros()[0]->Codigo, "X999");
}

// The cleaning: the RPC types and the answer's namespace out, "&" escaped.
TEST(SigISSLimpeza, TiposForaEEComercialEscapado) {
  // The input mixes the typed forms an answer uses, on elements with text, on an array and on
  // empty elements. The attributes must go with the space before them, and "x&y" must become valid
  // XML, while names, nesting and values stay as they were.
  EXPECT_EQ(TVozuNFSeProviderSigISS::LimparRetorno(
                "<R xmlns:ns1=\"urn:sigiss_ws\"><a xsi:type=\"xsd:int\">1</a><b xsi:type=\"xsd:string\">x&y</b>"
                "<c xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"tns:tcEstruturaDescricaoErros[1]\"><d "
                "xsi:type=\"tns:tcEstruturaDescricaoErros\"/></c><e xsi:type=\"tns:tcDadosNota\"/><f "
                "xsi:type=\"tns:tcRetornoNota\"/></R>"),
            "<R><a>1</a><b>x&amp;y</b><c><d/></c><e/><f/></R>");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
