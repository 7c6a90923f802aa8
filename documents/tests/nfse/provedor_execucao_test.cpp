// The provider base's service runs over the stand-in's NFS-e echo route:
// the response filled and emptied, the steps that run only while there is
// no error, the schema "***" answer, the connection failure, the query's
// operation by kind and the cancellation checks.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/VozuNFSeXProvider.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

using conv::TMetodo;

const std::string cEnvSoap11 = "http://schemas.xmlsoap.org/soap/envelope/";

// ACorpo goes in as raw XML without escaping, so callers escape text themselves. Tests also
// compare EnvelopeRetorno with the result of the same call, so the text must match byte for byte.
std::string Envelope11(const std::string& ACorpo) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope xmlns:s=\"" + cEnvSoap11 + "\"><s:Body>" + ACorpo +
         "</s:Body></s:Envelope>";
}

// Runs the callable and turns what it throws into text, so one EXPECT_EQ checks both that it threw
// and what it said. If nothing is thrown, the fixed text at the end makes the comparison fail
// readably. Exceptions not derived from std::exception pass through to gtest.
template <typename F>
std::string Mensagem(F&& AChamada) {
  try {
    AChamada();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nada levantado)";
}

// What the client saw, kept past its lifetime.
struct Visto {
  // Grows by one label per client call, in call order, and is not emptied between runs of one
  // test. The strings below keep only the latest value.
  std::vector<std::string> Slots;
  std::string Cabecalho, Prefixo, Pasta;
};

// A real SOAP 1.1 client whose operations all funnel into Slot under their own label. The HTTP
// call still happens, so a test can check both which operation the provider picked and what
// reached the server.
class TClienteTeste : public TVozuNFSeXWebserviceSoap11 {
 public:
  TClienteTeste(TVozuNFSeX* c, TMetodo m, const std::string& url, Visto& v)
      : TVozuNFSeXWebserviceSoap11(c, m, url, "POST", "text/xml"), fV(v) {}
  // The file prefix and folder are copied at destruction, so they show the last values set on the
  // client at any point of its life. The base part is still intact while this body runs, and the
  // Visto must outlive the client.
  ~TClienteTeste() override {
    fV.Prefixo = PrefixoArquivo;
    fV.Pasta = PastaArquivos;
  }
  std::string ConsultarSituacaoLoteRps(const std::string& c, const std::string& m) override { return Slot("situacao", c, m); }
  std::string ConsultarNFSe(const std::string& c, const std::string& m) override { return Slot("nfse", c, m); }
  std::string ConsultarNFSePorFaixa(const std::string& c, const std::string& m) override { return Slot("faixa", c, m); }
  std::string CancelarNFSe(const std::string& c, const std::string& m) override { return Slot("cancelar", c, m); }
  std::string EnviarEvento(const std::string& c, const std::string& m) override { return Slot("evento", c, m); }
  std::string RecepcionarLoteRps(const std::string& c, const std::string& m) override { return Slot("lote", c, m); }
  std::string RecepcionarLoteRpsSincrono(const std::string& c, const std::string& m) override {
    return Slot("sincrono", c, m);
  }
  std::string TesteEnvio(const std::string& c, const std::string& m) override { return Slot("teste", c, m); }
  std::string GerarNFSe(const std::string& c, const std::string& m) override { return Slot("gerar", c, m); }
  std::string SubstituirNFSe(const std::string& c, const std::string& m) override { return Slot("substituir", c, m); }

 private:
  // The label and header are recorded before Executar, so they remain even when the call throws.
  // Asking for the "resp" tag is why the canned replies wrap their content in <resp>: that element
  // is what tests read back as XmlRetorno.
  std::string Slot(const char* nome, const std::string& cab, const std::string& msg) {
    fV.Slots.push_back(nome);
    fV.Cabecalho = cab;
    return Executar("urn:acao", msg, {"resp"}, {});
  }
  Visto& fV;
};

// Leaves the base class in charge of the run and overrides only its steps, which log to Passos and
// take their behaviour from the public fields. Tests set those fields before starting a run.
class TProvedorRuns : public TVozuNFSeXProvider {
 public:
  TProvedorRuns(TVozuNFSeX* c, Visto& v) : TVozuNFSeXProvider(c), fV(v) {}
  // Log of the steps in the order the base called them. It accumulates over the runs of a test, so
  // a test that compares the log after a second run clears it first.
  std::vector<std::string> Passos;
  bool ErroNoPreparar = false;
  TMetodo MetodoConsulta = TMetodo::tmConsultarNFSe;
  // Preparar copies these into the general configuration on each run, so setting
  // CancelamentoComMotivo or CancelamentoComSerie there directly would be overwritten.
  bool ComMotivo = false, ComSerie = false;
  std::string MsgPedido = "<pedido>1</pedido>";

  // An empty address is handed to the base implementation, which raises the missing-URL message
  // that SemEnderecoLevantaEPassoDaBaseRecusaPeloNome expects. Otherwise the run gets the
  // recording client, with the address resolved for this operation.
  std::unique_ptr<TVozuNFSeXWebservice> CriarServiceClient(TMetodo m) override {
    const std::string url = GetWebServiceURL(m);
    if (url.empty()) return TVozuNFSeXProvider::CriarServiceClient(m);
    return std::make_unique<TClienteTeste>(&Componente(), m, url, fV);
  }
  // The appended XML comment is a marker: its presence in XmlEnvio shows that the run went through
  // this adjustment. The event and emission tests expect it, the situation query expects it
  // absent.
  std::string AjustarMsgDados(TMetodo, const std::string& msg) override { return msg + "<!--ajustada-->"; }

 protected:
  // Validation starts off so that runs need no schema files. Tests about schemas switch it on
  // after SetUp has built the provider.
  void AjustarConfiguracao() override {
    GetConfigMsgDados().Cabecalho = "<cabecalho/>";
    GetConfigSchemas().Validar = false;
  }
  void Preparar(TServicoNFSe s, TNFSeWebserviceResponse& r) override {
    // This service goes to the base step, which refuses it by name. It returns before the log
    // line, so the refusal leaves no entry in Passos.
    if (s == TServicoNFSe::ConsultarSeqRps) return TVozuNFSeXProvider::Preparar(s, r);
    Passos.push_back("Preparar");
    // The flags must be in the configuration before VerificarCancelamento runs below, as they
    // decide which cancellation data is required.
    GetConfigGeral().CancelamentoComMotivo = ComMotivo;
    GetConfigGeral().CancelamentoComSerie = ComSerie;
    // The service value fixes the concrete response type, which is what makes the static_casts
    // here valid. Metodo is chosen during preparation, and the run later picks the client
    // operation and address from it.
    if (s == TServicoNFSe::ConsultaNFSe) static_cast<TNFSeConsultaNFSeResponse&>(r).Metodo = MetodoConsulta;
    if (s == TServicoNFSe::CancelaNFSe) VerificarCancelamento(static_cast<TNFSeCancelaNFSeResponse&>(r));
    // Adding the error does not leave the method: the message is still set below. It is the base
    // run that sees the error and skips signing and sending.
    if (ErroNoPreparar) AdicionarErro(r, "E1", "entrada errada");
    if (s == TServicoNFSe::CancelaNFSe) {
      // The prefixed wrapper with its namespace declaration matters to the substitution run, which
      // is expected to keep only the inner <Pedido>canc</Pedido> as PedCanc.
      r.SetXmlEnvio("<ns1:CancelarNfseEnvio xmlns:ns1=\"urn:c\"><Pedido>canc</Pedido></ns1:CancelarNfseEnvio>");
      return;
    }
    if (s == TServicoNFSe::SubstituiNFSe) {
      // PedCanc must already be filled by the cancellation prepared earlier in the same run. With
      // <Pedido>canc</Pedido> the message becomes <Substituir><Pedido>canc</Pedido></Substituir>;
      // without it the element would be empty.
      r.SetXmlEnvio("<Substituir>" + static_cast<TNFSeSubstituiNFSeResponse&>(r).PedCanc + "</Substituir>");
      return;
    }
    r.SetXmlEnvio(MsgPedido);
  }
  void Assinar(TServicoNFSe s, TNFSeWebserviceResponse& r) override {
    // The cancellation gets its own label so that the two signing steps of a substitution can be
    // told apart in the log.
    Passos.push_back(s == TServicoNFSe::CancelaNFSe ? "AssinarCancela" : "Assinar");
    TVozuNFSeXProvider::Assinar(s, r);
  }
  // Logging the returned XML with the step proves that the response was filled before this step
  // ran.
  void TratarRetorno(TServicoNFSe, TNFSeWebserviceResponse& r) override {
    Passos.push_back("TratarRetorno:" + r.XmlRetorno());
  }
  std::string PrefixoArquivo(TServicoNFSe, TNFSeWebserviceResponse&) override { return "lote-7"; }

 private:
  Visto& fV;
};

// Gives each test a fresh component and sandbox folder around one shared server. Tests drive the
// provider directly through provedor and read results from the component's WebService responses.
class ExecucaoProvedor : public ::testing::Test {
 protected:
  void SetUp() override {
    // The server is a single shared instance, so it is reset here; the request counts in the tests
    // rely on starting from zero.
    servidor.Reiniciar();
    const std::string ini = pasta.Path("servicos.ini");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the configuration is pointed at it. There is no ProConsultarNFSe entry: the plain NFS-e
    // query is expected to reach the ProRecepcionar address, "geral".
    std::ofstream(ini) << "[Ginfes]\n"
                          "[3000001]\nNome=Cidade Teste\nUF=PR\nProvedor=Ginfes\nVersao=2.02\n"
                          "ProRecepcionar=" << servidor.URLNFSe("geral") << "\n"
                          "ProConsultarNFSePorFaixa=" << servidor.URLNFSe("faixa") << "\n"
                          "ProConsultarSituacao=" << servidor.URLNFSe("situacao") << "\n"
                          "ProConsultarSeqRps=" << servidor.URLNFSe("seq") << "\n";
    auto& conf = nfse.Configuracoes();
    conf.Arquivos().SetIniServicos(ini);
    conf.Geral().SetSSLLib(TSSLLib::libOpenSSL);
    conf.Certificados().SetArquivoPFX(vero::testsupport::CertificadoClienteSefaz());
    conf.Certificados().SetSenha(vero::testsupport::cSenhaClienteSefaz);
    conf.WebServices().SetTimeOut(60000);
    conf.WebServices().SetAmbiente(VozuDFeConversao::TVozuTipoAmbiente::taProducao);
    conf.Geral().SetSalvar(false);
    conf.Arquivos().SetPathNFSe(pasta.Path("notas"));
    // The component must accept the test server's certificate, so the server's own authority file
    // is set as the CA.
    nfse.SSL().SetArquivoCA(servidor.ArquivoAC());
    // The factory has to be in place before the municipality code is set, because that call builds
    // the provider. Ownership goes to the component; provedor is only a borrowed pointer, valid
    // while the component keeps this instance.
    nfse.FabricaProvedor = [this](TVozuNFSeX& c, TnfseProvedor, TVersaoNFSe, bool) {
      auto p = TVozuNFSeXProvider::Criar<TProvedorRuns>(&c, visto);
      provedor = p.get();
      return p;
    };
    // The code matches the [3000001] section written above, which supplies the provider, version
    // 2.02 and the addresses.
    conf.Geral().SetCodigoMunicipio(3000001);
    ASSERT_NE(provedor, nullptr);
  }
  // Counts only requests marked with the "nfse" service; an entry without that key reads as an
  // empty string and is skipped.
  size_t PedidosNFSe() const {
    size_t n = 0;
    for (auto& p : servidor.Pedidos()) n += p.value("servico", "") == "nfse" ? 1 : 0;
    return n;
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-nfse-runs"};
  TVozuNFSeX nfse;
  Visto visto;
  TProvedorRuns* provedor = nullptr;
};

TEST_F(ExecucaoProvedor, ConsultaSituacaoPreencheARespostaEChamaOsPassosEmOrdem) {
  servidor.DefinirRespostaNFSe(200, Envelope11("<resp><ok>1</ok></resp>"));
  TNFSeConsultaSituacaoResponse& r = nfse.WebService().ConsultaSituacao;
  // What a previous run left is emptied.
  r.Sucesso = true;
  // The response object belongs to the component and is reused by each run, so leftovers like
  // these would otherwise mix with the new result.
  r.Erros().New()->Codigo = "velho";
  r.Alertas().New()->Codigo = "velho";
  r.Resumos().New();

  provedor->ConsultaSituacao();
  EXPECT_TRUE(r.Sucesso);
  EXPECT_EQ(r.Erros().Count(), 0);
  EXPECT_EQ(r.Alertas().Count(), 0);
  EXPECT_EQ(r.Resumos().Count(), 0);
  EXPECT_EQ(r.XmlEnvio(), "<pedido>1</pedido>");
  EXPECT_EQ(r.XmlRetorno(), "<resp><ok>1</ok></resp>");
  // The soapenv prefix belongs to the envelope the client builds, while the canned reply uses the
  // prefix s. EnvelopeRetorno keeps that whole reply, and XmlRetorno only its resp element.
  EXPECT_NE(r.EnvelopeEnvio.find("<soapenv:Body><pedido>1</pedido></soapenv:Body>"), std::string::npos);
  EXPECT_EQ(r.EnvelopeRetorno, Envelope11("<resp><ok>1</ok></resp>"));
  EXPECT_EQ(provedor->Passos, (std::vector<std::string>{"Preparar", "Assinar", "TratarRetorno:<resp><ok>1</ok></resp>"}));
  EXPECT_EQ(visto.Slots, (std::vector<std::string>{"situacao"}));
  EXPECT_EQ(visto.Cabecalho, "<cabecalho/>");
  EXPECT_EQ(visto.Prefixo, "lote-7");
  const auto pedidos = servidor.Pedidos();
  ASSERT_FALSE(pedidos.empty());
  EXPECT_EQ(pedidos.back()["caminho"], "/nfse/situacao");
}

TEST_F(ExecucaoProvedor, ErroDoPrepararParaARodadaSemEnviar) {
  provedor->ErroNoPreparar = true;
  provedor->ConsultaSituacao();
  const auto& r = nfse.WebService().ConsultaSituacao;
  EXPECT_FALSE(r.Sucesso);
  // Erros() is not callable through the const reference. The cast is valid because the object
  // itself is not const.
  ASSERT_EQ(const_cast<TNFSeConsultaSituacaoResponse&>(r).Erros().Count(), 1);
  EXPECT_EQ(provedor->Passos, (std::vector<std::string>{"Preparar"}));
  EXPECT_EQ(PedidosNFSe(), 0u);
  EXPECT_EQ(r.XmlRetorno(), "");
}

TEST_F(ExecucaoProvedor, SchemaNaoImplementadoResponderX001SoComValidacao) {
  provedor->GetConfigSchemas().Validar = true;
  provedor->GetConfigSchemas().ConsultarSituacao = "***";
  provedor->ConsultaSituacao();
  TNFSeConsultaSituacaoResponse& r = nfse.WebService().ConsultaSituacao;
  EXPECT_FALSE(r.Sucesso);
  ASSERT_EQ(r.Erros().Count(), 1);
  EXPECT_EQ(r.Erros().Items(0)->Codigo, "X001");
  EXPECT_EQ(r.Erros().Items(0)->Descricao, "Serviço não implementado pelo Provedor.");
  EXPECT_EQ(PedidosNFSe(), 0u);

  // The same "***" schema is ignored once validation is off: the run sends its request, and the
  // earlier X001 is gone because the new run emptied the response.
  provedor->GetConfigSchemas().Validar = false;
  provedor->ConsultaSituacao();
  EXPECT_TRUE(r.Sucesso);
  EXPECT_EQ(PedidosNFSe(), 1u);
}

TEST_F(ExecucaoProvedor, ValidacaoNaPastaDoProvedorEVersaoDaX800) {
  const char* xsd =
      "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
      "<xs:element name=\"pedido\" type=\"xs:int\"/></xs:schema>";
  // The schema is stored twice because the lookup folder changes during the test: first
  // schemas/Ginfes/2.02/, built from the provider name and version, then schemas/ itself.
  std::filesystem::create_directories(pasta.Path("schemas/Ginfes/2.02"));
  pasta.Write("schemas/Ginfes/2.02/situacao.xsd", xsd);
  pasta.Write("schemas/situacao.xsd", xsd);
  nfse.Configuracoes().Arquivos().SetPathSchemas(pasta.Path("schemas"));
  EXPECT_EQ(provedor->GetSchemaPath(), pasta.Path("schemas") + "/Ginfes/2.02/");
  provedor->GetConfigSchemas().Validar = true;
  provedor->GetConfigSchemas().ConsultarSituacao = "situacao.xsd";
  servidor.DefinirRespostaNFSe(200, Envelope11("<resp>v</resp>"));
  TNFSeConsultaSituacaoResponse& r = nfse.WebService().ConsultaSituacao;

  provedor->ConsultaSituacao();
  EXPECT_TRUE(r.Sucesso);
  EXPECT_EQ(PedidosNFSe(), 1u);

  // The schema types pedido as xs:int, so "1" passes and "um" fails. The request count stays at 1
  // below, showing that the invalid message was not sent.
  provedor->MsgPedido = "<pedido>um</pedido>";
  provedor->ConsultaSituacao();
  EXPECT_FALSE(r.Sucesso);
  ASSERT_EQ(r.Erros().Count(), 1);
  EXPECT_EQ(r.Erros().Items(0)->Codigo, "X800");
  // rfind with position 0 can match only at the start, so this checks the prefix and leaves the
  // validator's own wording free.
  EXPECT_EQ(r.Erros().Items(0)->Descricao.rfind("Erro de Validação: ", 0), 0u) << r.Erros().Items(0)->Descricao;
  EXPECT_NE(r.Erros().Items(0)->Descricao.find("pedido"), std::string::npos) << r.Erros().Items(0)->Descricao;
  EXPECT_EQ(PedidosNFSe(), 1u);

  // Without MontarPathSchema the schema path setting itself.
  nfse.Configuracoes().Geral().SetMontarPathSchema(false);
  EXPECT_EQ(provedor->GetSchemaPath(), pasta.Path("schemas") + "/");
  provedor->MsgPedido = "<pedido>2</pedido>";
  provedor->ConsultaSituacao();
  EXPECT_TRUE(r.Sucesso);
}

TEST_F(ExecucaoProvedor, AssinaPeloFlagSobreOElementoDaMensagem) {
  servidor.DefinirRespostaNFSe(200, Envelope11("<resp>a</resp>"));
  provedor->GetConfigAssinar().ConsultarSituacao = true;
  provedor->GetConfigAssinar().PrefixoIdAssinatura = "Ass_";
  // Names the element to sign. Its Id "p1" yields the reference URI "#p1", and with the prefix
  // "Ass_" the signature's own Id becomes "Ass_p1".
  provedor->GetConfigMsgDados().ConsultarSituacao.ElementoInf = "Prestador";
  provedor->MsgPedido =
      "<ConsultarSituacaoLoteRpsEnvio xmlns=\"urn:teste\"><Prestador Id=\"p1\"><Cnpj>11222333000181</Cnpj>"
      "</Prestador><Protocolo>9</Protocolo></ConsultarSituacaoLoteRpsEnvio>";
  provedor->ConsultaSituacao();
  TNFSeConsultaSituacaoResponse& r = nfse.WebService().ConsultaSituacao;
  ASSERT_TRUE(r.Sucesso) << (r.Erros().Count() ? r.Erros().Items(0)->Descricao : "");
  EXPECT_NE(r.XmlEnvio().find("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"Ass_p1\">"),
            std::string::npos)
      << r.XmlEnvio();
  EXPECT_NE(r.XmlEnvio().find("URI=\"#p1\""), std::string::npos);
  pasta.Write("assinado.xml", r.XmlEnvio());
  // An independent tool checks the signature. The message has no DTD, so --id-attr must declare Id
  // on Prestador as an identifier; otherwise the reference "#p1" could not be resolved.
  const auto verificado = pasta.Run("xmlsec1 --verify --id-attr:Id Prestador --trusted-pem '" +
                                    servidor.ArquivoClientes() + "' assinado.xml 2>&1");
  EXPECT_EQ(verificado.exitCode, 0) << pasta.Read("tool-err.txt");
  EXPECT_NE(servidor.Pedidos().back()["corpo"].get<std::string>().find("<SignatureValue>"), std::string::npos);

  // A message the signer cannot sign stops the run with X801.
  provedor->GetConfigMsgDados().ConsultarSituacao.ElementoInf = "Inexistente";
  provedor->ConsultaSituacao();
  EXPECT_FALSE(r.Sucesso);
  ASSERT_EQ(r.Erros().Count(), 1);
  EXPECT_EQ(r.Erros().Items(0)->Codigo, "X801");
  EXPECT_EQ(r.Erros().Items(0)->Descricao.rfind("Erro ao Assinar: ", 0), 0u) << r.Erros().Items(0)->Descricao;
  EXPECT_EQ(PedidosNFSe(), 1u);
}

TEST_F(ExecucaoProvedor, EmissaoAssinaSoNoModoOferecido) {
  servidor.DefinirRespostaNFSe(200, Envelope11("<resp>l</resp>"));
  // The flag alone is not enough: the first run is sent unsigned because synchronous batch is not
  // among the offered services. Once it is marked as offered, the same message comes out signed on
  // lote1.
  provedor->GetConfigAssinar().LoteRps = true;
  provedor->MsgPedido =
      "<EnviarLoteRpsSincronoEnvio xmlns=\"urn:teste\"><LoteRps Id=\"lote1\"><NumeroLote>1</NumeroLote>"
      "</LoteRps></EnviarLoteRpsSincronoEnvio>";
  TNFSeEmiteResponse& r = nfse.WebService().Emite;
  r.ModoEnvio = TmodoEnvio::meLoteSincrono;
  provedor->Emite();
  EXPECT_TRUE(r.Sucesso);
  EXPECT_EQ(r.XmlEnvio().find("<Signature"), std::string::npos);

  provedor->GetConfigGeral().ServicosDisponibilizados.EnviarLoteSincrono = true;
  provedor->Emite();
  EXPECT_TRUE(r.Sucesso);
  EXPECT_NE(r.XmlEnvio().find("<Signature"), std::string::npos);
  EXPECT_NE(r.XmlEnvio().find("URI=\"#lote1\""), std::string::npos);
  // The unit mode signs under its own flag.
  r.ModoEnvio = TmodoEnvio::meUnitario;
  provedor->GetConfigGeral().ServicosDisponibilizados.EnviarUnitario = true;
  provedor->Emite();
  EXPECT_EQ(r.XmlEnvio().find("<Signature"), std::string::npos);
}

TEST_F(ExecucaoProvedor, FalhaDaChamadaViraX999ComOsEnvelopes) {
  // Port 1 on the loopback normally has no listener, so the connection is refused at once without
  // leaving the machine.
  provedor->GetConfigWebServices().Producao.ConsultarSituacao = "https://127.0.0.1:1/nfse/fechada";
  provedor->ConsultaSituacao();
  TNFSeConsultaSituacaoResponse& r = nfse.WebService().ConsultaSituacao;
  EXPECT_FALSE(r.Sucesso);
  ASSERT_EQ(r.Erros().Count(), 1);
  EXPECT_EQ(r.Erros().Items(0)->Codigo, "X999");
  EXPECT_EQ(r.Erros().Items(0)->Descricao.rfind("Erro de Conexão: ", 0), 0u) << r.Erros().Items(0)->Descricao;
  // The description must be longer than its prefix, meaning that the cause of the failure was
  // appended. The sent envelope is also kept, although no reply came.
  EXPECT_GT(r.Erros().Items(0)->Descricao.size(), std::string("Erro de Conexão: ").size());
  EXPECT_NE(r.EnvelopeEnvio.find("<pedido>1</pedido>"), std::string::npos);
  // The reply step does not run after a failed call.
  EXPECT_EQ(provedor->Passos, (std::vector<std::string>{"Preparar", "Assinar"}));
}

TEST_F(ExecucaoProvedor, SemEnderecoLevantaEPassoDaBaseRecusaPeloNome) {
  // A missing address is thrown to the caller, unlike a failed connection, which ends up as X999
  // in the error list.
  provedor->GetConfigWebServices().Producao.ConsultarSituacao.clear();
  EXPECT_EQ(Mensagem([&] { provedor->ConsultaSituacao(); }),
            "Não informado a URL de Produção, favor entrar em contato com a Prefeitura ou Provedor.");
  // This query has an address in the ini file, so the refusal comes from the base's preparation
  // step and not from a missing URL.
  EXPECT_EQ(Mensagem([&] { provedor->ConsultarSeqRps(); }),
            "Serviço Preparar Consultar Seq Rps não implementado para este provedor.");
}

TEST_F(ExecucaoProvedor, ConsultaNFSeChamaAOperacaoDoTipoEscolhido) {
  servidor.DefinirRespostaNFSe(200, Envelope11("<resp>f</resp>"));
  provedor->MetodoConsulta = TMetodo::tmConsultarNFSePorFaixa;
  provedor->ConsultaNFSe();
  EXPECT_TRUE(nfse.WebService().ConsultaNFSe.Sucesso);
  EXPECT_EQ(visto.Slots, (std::vector<std::string>{"faixa"}));
  EXPECT_EQ(servidor.Pedidos().back()["caminho"], "/nfse/faixa");

  provedor->MetodoConsulta = TMetodo::tmConsultarNFSe;
  provedor->ConsultaNFSe();
  // Slots still holds the "faixa" of the first run, so the second run adds exactly one entry,
  // "nfse".
  EXPECT_EQ(visto.Slots, (std::vector<std::string>{"faixa", "nfse"}));
  EXPECT_EQ(servidor.Pedidos().back()["caminho"], "/nfse/geral");
}

TEST_F(ExecucaoProvedor, CancelamentoComMotivoESerie) {
  struct Caso {
    bool ComMotivo, ComSerie;
    std::string Motivo, Serie;
    std::vector<std::string> Codigos;
  } casos[] = {
      {true, true, "", "", {"X110", "X112"}},
      {true, false, "", "", {"X110"}},
      {false, true, "engano", "", {"X112"}},
      {true, true, "engano", "A1", {}},
      {false, false, "", "", {}},
  };
  for (const Caso& c : casos) {
    provedor->ComMotivo = c.ComMotivo;
    provedor->ComSerie = c.ComSerie;
    TNFSeCancelaNFSeResponse& r = nfse.WebService().CancelaNFSe;
    // The loop reuses one response object, so it is cleared before the case's reason and series
    // are set; clearing afterwards would wipe the input.
    r.Clear();
    r.InfCancelamento().MotCancelamento = c.Motivo;
    r.InfCancelamento().SerieNFSe = c.Serie;
    provedor->CancelaNFSe();
    std::vector<std::string> codigos;
    for (int i = 0; i < r.Erros().Count(); ++i) codigos.push_back(r.Erros().Items(i)->Codigo);
    EXPECT_EQ(codigos, c.Codigos) << c.ComMotivo << c.ComSerie << c.Motivo << c.Serie;
    EXPECT_EQ(r.Sucesso, c.Codigos.empty());
    if (!c.Codigos.empty()) {
      EXPECT_EQ(r.Erros().Items(0)->Descricao,
                c.Codigos[0] == "X110" ? "Motivo do Cancelamento não informado." : "Série da NFSe não informada.");
    }
  }
}

TEST_F(ExecucaoProvedor, EventoAjustaAMensagemEUsaAPastaDeEventos) {
  servidor.DefinirRespostaNFSe(200, Envelope11("<resp>e</resp>"));
  provedor->EnviarEvento();
  const auto& r = nfse.WebService().EnviarEvento;
  EXPECT_TRUE(r.Sucesso);
  EXPECT_EQ(r.XmlEnvio(), "<pedido>1</pedido><!--ajustada-->");
  // The folder is captured in the client's destructor, so this also relies on the client being
  // gone by the time EnviarEvento returns.
  EXPECT_EQ(visto.Pasta, nfse.Configuracoes().Arquivos().GetPathEvento());
  EXPECT_FALSE(visto.Pasta.empty());
  // Other runs send the message as prepared.
  provedor->ConsultaSituacao();
  EXPECT_EQ(nfse.WebService().ConsultaSituacao.XmlEnvio(), "<pedido>1</pedido>");
}

TEST_F(ExecucaoProvedor, EmiteTomaOModoOsLimitesEAOperacaoDoModo) {
  servidor.DefinirRespostaNFSe(200, Envelope11("<resp><codigo_html>&lt;b&gt;ok&lt;/b&gt;</codigo_html></resp>"));
  provedor->GetConfigGeral().ModoEnvio = TmodoEnvio::meLoteSincrono;
  provedor->GetConfigGeral().MinRpsLote = 2;
  provedor->GetConfigGeral().MaxRpsLote = 30;
  provedor->GetConfigGeral().MaxRpsUnitario = 3;
  struct Caso {
    TmodoEnvio Pedido, Usado;
    const char* Slot;
    // Automatic mode takes the configured meLoteSincrono, while an explicit mode is kept. The
    // limit is 30 for the batch and test modes and 3 for the unit mode; the minimum of 2 applies
    // to all four.
    int32_t MaxRps;
  } casos[] = {
      {TmodoEnvio::meAutomatico, TmodoEnvio::meLoteSincrono, "sincrono", 30},
      {TmodoEnvio::meLoteAssincrono, TmodoEnvio::meLoteAssincrono, "lote", 30},
      {TmodoEnvio::meTeste, TmodoEnvio::meTeste, "teste", 30},
      {TmodoEnvio::meUnitario, TmodoEnvio::meUnitario, "gerar", 3},
  };
  for (const Caso& c : casos) {
    TNFSeEmiteResponse& r = nfse.WebService().Emite;
    r.Clear();
    r.ModoEnvio = c.Pedido;
    // Emptied for each case, since the whole list is compared with a single label.
    visto.Slots.clear();
    provedor->Emite();
    EXPECT_TRUE(r.Sucesso) << c.Slot;
    EXPECT_EQ(r.ModoEnvio, c.Usado);
    EXPECT_EQ(r.MinRps, 2);
    EXPECT_EQ(r.MaxRps, c.MaxRps);
    EXPECT_EQ(visto.Slots, (std::vector<std::string>{c.Slot}));
    EXPECT_EQ(r.XmlEnvio(), "<pedido>1</pedido><!--ajustada-->");
    // The reply carries the HTML escaped, as &lt;b&gt;, and HtmlRetorno is expected to hold it
    // unescaped with its codigo_html element around it.
    EXPECT_EQ(r.HtmlRetorno, "<codigo_html><b>ok</b></codigo_html>");
  }
}

TEST_F(ExecucaoProvedor, SubstituicaoPreparaEAssinaOCancelamentoPrimeiro) {
  servidor.DefinirRespostaNFSe(200, Envelope11("<resp>s</resp>"));
  provedor->SubstituiNFSe();
  TNFSeSubstituiNFSeResponse& r = nfse.WebService().SubstituiNFSe;
  EXPECT_TRUE(r.Sucesso);
  EXPECT_EQ(r.PedCanc, "<Pedido>canc</Pedido>");
  EXPECT_EQ(r.XmlEnvio(), "<Substituir><Pedido>canc</Pedido></Substituir>");
  // The cancellation is prepared and signed first because its Pedido goes inside the substitution
  // message. Only one reply step and one client call follow, so the cancellation is not sent on
  // its own.
  EXPECT_EQ(provedor->Passos,
            (std::vector<std::string>{"Preparar", "AssinarCancela", "Preparar", "Assinar", "TratarRetorno:<resp>s</resp>"}));
  EXPECT_EQ(visto.Slots, (std::vector<std::string>{"substituir"}));

  // An error of the cancellation's checks stops the run before the substitution.
  provedor->Passos.clear();
  // With a reason required and none given, the cancellation's preparation records X110. The error
  // has to show up on the substitution's response, and the single "Preparar" shows that even the
  // cancellation's signing was skipped.
  provedor->ComMotivo = true;
  r.InfCancelamento().MotCancelamento.clear();
  provedor->SubstituiNFSe();
  EXPECT_FALSE(r.Sucesso);
  ASSERT_EQ(r.Erros().Count(), 1);
  EXPECT_EQ(r.Erros().Items(0)->Codigo, "X110");
  EXPECT_EQ(provedor->Passos, (std::vector<std::string>{"Preparar"}));
}

}  // namespace
}  // namespace vero::documents::nfse::testes
