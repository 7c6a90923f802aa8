// The MDF-e services end to end against the stand-in of the authorities:
// status, sending, situation, events, the not-closed query and the generic
// send; requests judged by the stand-in's xmllint and xmlsec1, answers and
// saved documents by the tests' own.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "documents/mdfe/VozuMDFeManifestos.h"
#include "documents/mdfe/webservices/VozuMDFeWebServices.h"
#include "documents/tests/mdfe/MDFeDeTeste.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/SysUtils.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::mdfe::testes {
namespace {

class ServicosMDFe : public ::testing::Test {
 protected:
  void SetUp() override {
    fFuso.Assign(vero::foundation::ConfigTimeZone());
    servidor.Reiniciar();
    auto& conf = mdfe.Configuracoes();
    conf.Geral().SetSSLLib(TSSLLib::libOpenSSL);
    conf.Certificados().SetArquivoPFX(vero::testsupport::CertificadoClienteSefaz());
    conf.Certificados().SetSenha(vero::testsupport::cSenhaClienteSefaz);
    conf.WebServices().SetUF("SP");
    conf.WebServices().SetAmbiente(TVozuTipoAmbiente::taHomologacao);
    conf.WebServices().SetTimeOut(60000);
    conf.WebServices().SetSalvar(false);
    conf.Geral().SetSalvar(false);
    conf.Arquivos().SetSalvar(true);
    conf.Arquivos().SetSalvarEvento(true);
    conf.Arquivos().SetIniServicos(pasta.Write("servicos.ini", servidor.TabelaServicosMDFe()));
    conf.Arquivos().SetPathSalvar(pasta.Path("salvos"));
    conf.Arquivos().SetPathSchemas(kPL300a);
    mdfe.SSL().SetArquivoCA(servidor.ArquivoAC());
    auto ws = std::make_unique<TWebServices>(&mdfe);
    servicos = ws.get();
    mdfe.SetWebServices(std::move(ws));
  }
  void TearDown() override { vero::foundation::ConfigTimeZone().Assign(fFuso); }

  // A road manifest of the certificate's CNPJ with a number of its own: the
  // stand-in keeps the keys it authorised.
  TManifesto& Manifesto() {
    static int n = static_cast<int>(static_cast<int64_t>(vero::rtl::Now() * 100000) % 800000) + 100000;
    TManifesto& m = mdfe.Manifestos().Add();
    Preencher(m.MDFe());
    m.MDFe().emit.CNPJCPF = vero::testsupport::cCNPJClienteSefaz;
    m.MDFe().ide.nMDF = ++n;
    m.MDFe().ide.cMDF = 10000000 + n;
    // The fixture's placeholder signature would be sent as it stands.
    m.MDFe().signature.DigestValue.clear();
    m.MDFe().signature.SignatureValue.clear();
    m.MDFe().signature.X509Certificate.clear();
    m.Assinar();
    return m;
  }

  std::vector<nlohmann::json> Pedidos(const std::string& AServico) const {
    std::vector<nlohmann::json> r;
    for (const auto& p : servidor.Pedidos())
      if (p.value("servico", "") == AServico) r.push_back(p);
    return r;
  }

  std::string Xmllint(const std::string& AXml, const std::string& AEsquema) {
    pasta.Write("xmllint.xml", AXml);
    const auto r = pasta.Run("xmllint --nonet --noout --schema '" + AEsquema + "' xmllint.xml 2>&1");
    return r.exitCode == 0 ? std::string() : r.output + "\n" + AXml;
  }
  std::string Xmlsec(const std::string& AXml, const std::string& AInfo) {
    pasta.Write("xmlsec.xml", AXml);
    const auto r = pasta.Run("xmlsec1 --verify --id-attr:Id " + AInfo + " --trusted-pem '" +
                             servidor.ArquivoClientes() + "' xmlsec.xml 2>&1");
    return r.exitCode == 0 ? std::string() : r.output;
  }
  std::vector<std::string> Salvos(const std::string& ASufixo) const {
    std::vector<std::string> r;
    std::error_code erro;
    for (const auto& e : std::filesystem::recursive_directory_iterator(pasta.Path("salvos"), erro)) {
      const std::string nome = e.path().filename().string();
      if (nome.size() >= ASufixo.size() && nome.compare(nome.size() - ASufixo.size(), ASufixo.size(), ASufixo) == 0)
        r.push_back(e.path().string());
    }
    return r;
  }

  template <typename F>
  static std::string Erro(F f) {
    try {
      f();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "(nothing raised)";
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-mdfe-ws"};
  TVozuMDFe mdfe;
  TWebServices* servicos = nullptr;

 private:
  vero::foundation::TTimeZoneConf fFuso;
};

TEST_F(ServicosMDFe, StatusSendsTheHeaderAndReadsTheAnswer) {
  std::vector<TStatusMDFe> mudancas;
  mdfe.OnStatusChange = [&](vero::rtl::TComponent*) { mudancas.push_back(mdfe.Status()); };
  std::vector<std::string> log;
  mdfe.OnGerarLog = [&](const std::string& AMsg, bool&) { log.push_back(AMsg); };
  mdfe.Configuracoes().WebServices().SetAjustaAguardaConsultaRet(true);

  TMDFeStatusServico& s = *servicos->StatusServico;
  ASSERT_TRUE(s.Executar()) << s.Msg;
  EXPECT_EQ(s.cStat, 107);
  EXPECT_EQ(s.versao, "3.00");
  EXPECT_EQ(s.Msg, "Servico em Operacao\r\n");
  EXPECT_EQ(s.TMed, 3);
  EXPECT_EQ(mdfe.Configuracoes().WebServices().AguardarConsultaRet(), 3000u);
  EXPECT_EQ(mudancas, (std::vector<TStatusMDFe>{TStatusMDFe::stMDFeStatusServico, TStatusMDFe::stMDFeOcioso}));
  EXPECT_TRUE(s.SoapAction.ends_with("/wsdl/MDFeStatusServico/mdfeStatusServicoMDF")) << s.SoapAction;
  bool achou = false;
  for (const auto& l : log)
    if (l.rfind("Versão Layout: 3.00 \r\nAmbiente: 2\r\nVersão Aplicativo: RS20240801MDFe \r\nStatus Código: 107\r\n"
                "Status Descrição: Servico em Operacao\r\nUF: RS\r\nRecebimento: ",
                0) == 0)
      achou = true;
  EXPECT_TRUE(achou);

  const auto pedidos = Pedidos("mdfestatusservico");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_TRUE(pedidos[0]["valido"].get<bool>()) << pedidos[0]["erro"];
  EXPECT_TRUE(pedidos[0]["cabecalho_ok"].get<bool>());
  EXPECT_EQ(pedidos[0]["cabecalho"]["cUF"], "35");
  EXPECT_EQ(pedidos[0]["cabecalho"]["versaoDados"], "3.00");
  EXPECT_EQ(pedidos[0]["mensagem"], "consStatServMDFe");
  EXPECT_EQ(pedidos[0]["namespace"], "http://www.portalfiscal.inf.br/mdfe/wsdl/MDFeStatusServico");
}

TEST_F(ServicosMDFe, AuthorityFaultIsAnErrorAndLeavesTheComponentIdle) {
  servidor.DefinirFalhas({{"mdfestatusservico", {{"modo", "http500"}}}});
  EXPECT_NE(Erro([&] { servicos->StatusServico->Executar(); }), "(nothing raised)");
  EXPECT_EQ(mdfe.Status(), TStatusMDFe::stMDFeOcioso);
}

TEST_F(ServicosMDFe, SendAuthorisesMergesTheProtocolAndSavesTheProcessedManifest) {
  TManifesto& m = Manifesto();
  ASSERT_TRUE(servicos->Envia("17", true));

  const auto pedidos = Pedidos("mdferecepcaosinc");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_TRUE(pedidos[0]["valido"].get<bool>()) << pedidos[0]["erro"];
  EXPECT_TRUE(pedidos[0]["assinado"].get<bool>()) << pedidos[0]["erro_assinatura"];
  EXPECT_TRUE(pedidos[0]["cabecalho_ok"].get<bool>());
  EXPECT_EQ(pedidos[0]["documento"].get<std::string>(), servicos->Enviar->MsgUnZip);
  EXPECT_EQ(servicos->Enviar->MsgUnZip.rfind("<MDFe", 0), 0u);

  // The outcome is read from the lot result, which never ran.
  EXPECT_EQ(servicos->Retorno->cStat, 100);
  EXPECT_EQ(servicos->Retorno->Protocolo, servicos->Enviar->Protocolo);
  EXPECT_FALSE(servicos->Retorno->Protocolo.empty());
  EXPECT_EQ(servicos->Retorno->Msg, "Autorizado o uso do MDF-e");
  EXPECT_TRUE(Pedidos("mdferetrecepcao").empty());

  EXPECT_EQ(m.MDFe().procMDFe.nProt, servicos->Enviar->Protocolo);
  EXPECT_EQ(m.MDFe().procMDFe.cStat, 100);
  EXPECT_NE(m.XMLOriginal().find("<mdfeProc"), std::string::npos);
  EXPECT_EQ(Xmllint(m.XMLOriginal(), kPL300a + "procMDFe_v3.00.xsd"), "");
  EXPECT_EQ(Xmlsec(m.XMLOriginal(), "infMDFe"), "");
  const auto salvos = Salvos(m.NumID() + "-mdfe.xml");
  ASSERT_EQ(salvos.size(), 1u);
  EXPECT_NE(vero::testsupport::ReadWholeFile(salvos[0]).find("<mdfeProc"), std::string::npos);
}

TEST_F(ServicosMDFe, RefusedSendRaisesAndTheLotResultShowsTheRefusal) {
  TManifesto& m = Manifesto();
  ASSERT_TRUE(servicos->Envia("1", true));
  const std::string xml = m.XMLAssinado();
  mdfe.Manifestos().Clear();
  ASSERT_TRUE(mdfe.Manifestos().LoadFromString(xml));
  EXPECT_EQ(Erro([&] { servicos->Envia("2", true); }), "Rejeicao: Duplicidade de MDF-e");
  EXPECT_EQ(servicos->Retorno->cStat, 204);
  EXPECT_EQ(servicos->Retorno->Msg, "Rejeicao: Duplicidade de MDF-e");
  EXPECT_EQ(mdfe.Status(), TStatusMDFe::stMDFeOcioso);
}

TEST_F(ServicosMDFe, DigestOfAnotherDocumentIsRefused) {
  mdfe.Configuracoes().Geral().SetValidarDigest(true);
  servidor.DefinirFalhas({{"mdferecepcaosinc", {{"modo", "outroDigest"}}}});
  TManifesto& m = Manifesto();
  EXPECT_EQ(Erro([&] { servicos->Envia("3", true); }), "DigestValue do documento " + m.NumID() + " não confere.");
}

TEST_F(ServicosMDFe, OneManifestPerSend) {
  Manifesto();
  Manifesto();
  EXPECT_EQ(Erro([&] { servicos->Envia("4", true); }),
            "ERRO: Conjunto de MDF-e transmitidos (máximo de 1 MDF-e) excedido. Quantidade atual: 2");
  EXPECT_TRUE(Pedidos("mdferecepcaosinc").empty());
}

TEST_F(ServicosMDFe, SituationOfAnAuthorisedKeyAndOfAnUnknownOne) {
  TManifesto& m = Manifesto();
  ASSERT_TRUE(servicos->Envia("5", true));
  const std::string protocolo = servicos->Enviar->Protocolo;

  EXPECT_EQ(Erro([&] { servicos->Consulta("1234", false); }), "Chave \"1234\" inválida.");
  ASSERT_TRUE(servicos->Consulta(m.NumID(), false)) << servicos->Msg();
  EXPECT_EQ(servicos->ProtocoloConsulta(), protocolo);
  EXPECT_EQ(servicos->Consulta_->cStat, 100);
  EXPECT_EQ(servicos->Consulta_->procMDFe->nProt, protocolo);
  const auto pedidos = Pedidos("mdfeconsulta");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_TRUE(pedidos[0]["valido"].get<bool>()) << pedidos[0]["erro"];
  EXPECT_EQ(pedidos[0]["cabecalho"]["cUF"], "35");

  mdfe.Manifestos().Clear();
  const std::string outra = ChaveDe(58, 999999);
  EXPECT_FALSE(servicos->Consulta(outra, false));
  EXPECT_EQ(servicos->Consulta_->cStat, 217);
}

TEST_F(ServicosMDFe, CancellationIsSignedValidatedRegisteredAndSaved) {
  TManifesto& m = Manifesto();
  ASSERT_TRUE(servicos->Envia("6", true));
  TInfEventoCollectionItem& item = *mdfe.EventoMDFe().Evento.New();
  TInfEvento& ev = item.InfEvento;
  ev.tpAmb = TVozuTipoAmbiente::taHomologacao;
  ev.CNPJCPF = vero::testsupport::cCNPJClienteSefaz;
  ev.chMDFe = m.NumID();
  ev.dhEvento = vero::rtl::Now();
  ev.tpEvento = TVozuTipoEvento::teCancelamento;
  ev.nSeqEvento = 1;
  ev.detEvento.nProt = servicos->Enviar->Protocolo;
  ev.detEvento.xJust = "Manifesto emitido com erro de digitacao";

  ASSERT_TRUE(servicos->EnvEvento(9)) << servicos->Msg();
  const auto pedidos = Pedidos("mdferecepcaoevento");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_TRUE(pedidos[0]["valido"].get<bool>()) << pedidos[0]["erro"];
  EXPECT_TRUE(pedidos[0]["detalhe_valido"].get<bool>()) << pedidos[0]["erro_detalhe"];
  EXPECT_TRUE(pedidos[0]["assinado"].get<bool>()) << pedidos[0]["erro_assinatura"];

  EXPECT_EQ(servicos->EnvEvento_->cStat, 135);
  EXPECT_EQ(item.RetInfEvento.cStat, 135);
  EXPECT_FALSE(item.RetInfEvento.nProt.empty());
  EXPECT_EQ(ev.Id.rfind("ID110111" + m.NumID(), 0), 0u) << ev.Id;
  EXPECT_EQ(Xmllint(item.RetInfEvento.XML, kPL300a + "procEventoMDFe_v3.00.xsd"), "");
  EXPECT_EQ(Xmlsec(item.RetInfEvento.XML, "infEvento"), "");
  ASSERT_FALSE(item.RetInfEvento.NomeArquivo.empty());
  EXPECT_TRUE(std::filesystem::exists(item.RetInfEvento.NomeArquivo));

  // The situation now carries the event, whose protocol wins; the manifest
  // and its events are joined and saved.
  ASSERT_TRUE(servicos->Consulta(m.NumID(), false));
  EXPECT_EQ(servicos->ProtocoloConsulta(), item.RetInfEvento.nProt);
  EXPECT_EQ(m.MDFe().procMDFe.nProt, item.RetInfEvento.nProt);
  ASSERT_NE(servicos->Consulta_->procEventoMDFe(), nullptr);
  EXPECT_EQ(servicos->Consulta_->procEventoMDFe()->Count(), 1);
  EXPECT_EQ(servicos->Consulta_->RetMDFeDFe.rfind("<MDFeDFe><procMDFe versao=\"3.00\">", 0), 0u);
  EXPECT_EQ(Salvos(m.NumID() + "-MDFeDFe.xml").size(), 1u);

  // Without manifests, asking for the events saves each under its id.
  const std::string nomeEvento = ev.Id.substr(2) + "-procEventoMDFe.xml";
  for (const auto& f : Salvos(nomeEvento)) std::filesystem::remove(f);
  const std::string chave = m.NumID();
  mdfe.Manifestos().Clear();
  ASSERT_TRUE(servicos->Consulta(chave, true));
  const auto eventos = Salvos(nomeEvento);
  ASSERT_EQ(eventos.size(), 1u);
  EXPECT_EQ(Xmlsec(vero::testsupport::ReadWholeFile(eventos[0]), "infEvento"), "");
}

TEST_F(ServicosMDFe, NotClosedQuerySendsDigitsAndListsTheOpenManifests) {
  TManifesto& m = Manifesto();
  ASSERT_TRUE(servicos->Envia("7", true));
  servidor.DefinirFalhas({{"mdfeconsnaoenc", {{"abertos", 1}}}});
  ASSERT_TRUE(servicos->ConsultaMDFeNaoEnc("06.157.250/0001-16")) << servicos->Msg();
  TMDFeConsultaMDFeNaoEnc& c = *servicos->ConsMDFeNaoEnc;
  EXPECT_EQ(c.cStat, 111);
  ASSERT_EQ(c.InfMDFe->Count(), 1);
  EXPECT_EQ(c.InfMDFe->Items(0)->chMDFe.size(), 44u);
  const auto pedidos = Pedidos("mdfeconsnaoenc");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_TRUE(pedidos[0]["valido"].get<bool>()) << pedidos[0]["erro"];
  EXPECT_NE(pedidos[0]["corpo"].get<std::string>().find("<CNPJ>06157250000116</CNPJ>"), std::string::npos);
  (void)m;

  servidor.DefinirFalhas({{"mdfeconsnaoenc", {{"abertos", 0}}}});
  // None open is an answer too (112), and the list starts empty.
  ASSERT_TRUE(servicos->ConsultaMDFeNaoEnc("06157250000116"));
  EXPECT_EQ(c.cStat, 112);
  EXPECT_EQ(c.InfMDFe->Count(), 0);
}

TEST_F(ServicosMDFe, GenericSendKeepsTheCallersVersionAndShowsItsOwnStatus) {
  std::vector<TStatusMDFe> mudancas;
  mdfe.OnStatusChange = [&](vero::rtl::TComponent*) { mudancas.push_back(mdfe.Status()); };
  TMDFeEnvioWebService& envio = *servicos->EnvioWebService;
  envio.URLEnvio = servidor.URL("MDFeStatusServico");
  envio.SoapAction = "http://www.portalfiscal.inf.br/mdfe/wsdl/MDFeStatusServico";
  envio.VersaoDados = "3.00";
  envio.XMLEnvio = "<consStatServMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\"><tpAmb>2</tpAmb>"
                   "<xServ>STATUS</xServ></consStatServMDFe>";
  ASSERT_TRUE(envio.Executar());
  EXPECT_NE(envio.RetWS.find("<cStat>107</cStat>"), std::string::npos) << envio.RetWS;
  EXPECT_EQ(mudancas, (std::vector<TStatusMDFe>{TStatusMDFe::stMDFeEnvioWebService, TStatusMDFe::stMDFeOcioso}));
  const auto pedidos = Pedidos("mdfestatusservico");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0]["cabecalho"]["versaoDados"], "3.00");
  EXPECT_TRUE(pedidos[0]["valido"].get<bool>()) << pedidos[0]["erro"];
}

TEST_F(ServicosMDFe, ReceiptIsReadAndTheLotResultMakesOneAttempt) {
  TManifesto& m = Manifesto();
  ASSERT_TRUE(servicos->Envia("8", true));
  servidor.DefinirFalhas({{"mdferetrecepcao", {{"chave", m.NumID()}}}});

  TMDFeRecibo& r = *servicos->Recibo;
  r.Recibo = "351000000000123";
  ASSERT_TRUE(r.Executar()) << r.Msg;
  EXPECT_EQ(r.cStat, 104);
  EXPECT_EQ(r.Msg, "Lote processado");
  ASSERT_EQ(r.RetConsReciDFe->ProtDFe.Count(), 1);
  EXPECT_EQ(r.RetConsReciDFe->ProtDFe.Items(0).chDFe, m.NumID());
  EXPECT_EQ(r.RetConsReciDFe->ProtDFe.Items(0).nProt, servicos->Enviar->Protocolo);

  // Sends are synchronous: the lot result reads nothing, so it asks once
  // after the configured wait and reports false.
  std::vector<uint32_t> esperas;
  TMDFeRetRecepcao& ret = *servicos->Retorno;
  ret.Aguardar = [&](uint32_t AMs) { esperas.push_back(AMs); };
  mdfe.Configuracoes().WebServices().SetAguardarConsultaRet(2500);
  mdfe.Configuracoes().WebServices().SetTentativas(5);
  ret.SetRecibo("351000000000123");
  EXPECT_FALSE(ret.Executar());
  EXPECT_EQ(esperas, std::vector<uint32_t>{2500});
  EXPECT_EQ(mdfe.Status(), TStatusMDFe::stMDFeOcioso);

  const auto pedidos = Pedidos("mdferetrecepcao");
  ASSERT_EQ(pedidos.size(), 2u);
  for (const auto& p : pedidos) {
    EXPECT_TRUE(p["valido"].get<bool>()) << p["erro"];
    EXPECT_NE(p["corpo"].get<std::string>().find("<nRec>351000000000123</nRec>"), std::string::npos);
  }

  servidor.DefinirFalhas(nlohmann::json::object());
  EXPECT_FALSE(r.Executar());
  EXPECT_EQ(r.cStat, 106);
}

TEST_F(ServicosMDFe, DistributionNamesListsAndSavesByTheSettings) {
  struct Caso {
    bool salvarEvento;
    std::string ultNSU, NSU;
    int32_t cStat;
    std::vector<std::string> lista;
  };
  const std::string chave = "35261206157250000116580010000000071000000075";
  const std::string mdfeArq = chave + "-mdfe.xml";
  const std::string eventoArq = "110112" + chave + "01-procEventoMDFe.xml";
  const Caso casos[] = {
      {true, "0", "", 138, {mdfeArq, eventoArq}},
      {false, "0", "", 138, {mdfeArq, eventoArq}},
      {true, "", "2", 138, {eventoArq}},
      {true, "3", "", 137, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ultNSU + "/" + c.NSU + (c.salvarEvento ? " saving events" : ""));
    std::filesystem::remove_all(pasta.Path("salvos"));
    mdfe.Configuracoes().Arquivos().SetSalvarEvento(c.salvarEvento);
    ASSERT_TRUE(servicos->DistribuicaoDFe("06.157.250/0001-16", c.ultNSU, c.NSU, ""))
        << servicos->Msg() << servicos->DistribuicaoDFe_->DadosMsg << Pedidos("mdfedistribuicaodfe").back()["erro"];
    TDistribuicaoDFe& d = *servicos->DistribuicaoDFe_;
    EXPECT_EQ(d.retDistDFeInt->cStat, c.cStat);
    EXPECT_EQ(d.ListaArqs, c.lista);
    EXPECT_EQ(Salvos(mdfeArq).size(), c.lista.size() == 2 ? 1u : 0u);
    EXPECT_EQ(Salvos(eventoArq).size(), c.salvarEvento && !c.lista.empty() ? 1u : 0u);
  }
  const auto pedidos = Pedidos("mdfedistribuicaodfe");
  ASSERT_EQ(pedidos.size(), 4u);
  for (const auto& p : pedidos) EXPECT_TRUE(p["valido"].get<bool>()) << p["erro"];
  EXPECT_NE(pedidos[2]["corpo"].get<std::string>().find("<consNSU><NSU>000000000000002</NSU></consNSU>"),
            std::string::npos);
}

}  // namespace
}  // namespace vero::documents::mdfe::testes
