// The Conam provider through the factory: against the stand-in's Conam
// route (SOAP 1.1, the prefix "nfe" declared on the envelope, the action
// per operation, the login in every message, the link's request and answer
// as text) for what travels and how notes come back, and on the echo route
// for the answers the system may give.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/nfse/providers/Conam/ConamProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuEscapar.h"

namespace vero::documents::nfse::testes {
namespace {

using vero::rtl::EncodeDate;
using vero::rtl::EncodeTime;

std::vector<std::string> Mensagens(TNFSeEventoCollection& lista) {
  std::vector<std::string> d;
  for (int i = 0; i < lista.Count(); ++i) d.push_back(lista[i]->Codigo + ":" + lista[i]->Descricao);
  return d;
}

std::string Entre(const std::string& xml, const std::string& tag) {
  const size_t i = xml.find("<" + tag + ">");
  if (i == std::string::npos) return "?";
  const size_t f = xml.find("</" + tag + ">", i);
  return xml.substr(i + tag.size() + 2, f - i - tag.size() - 2);
}

// The system's SOAP answer around AConteudo.
std::string Resposta(const std::string& AOperacao, const std::string& AConteudo) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><SOAP-ENV:Envelope "
         "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body><ws_nfe." +
         AOperacao + "Response xmlns=\"NFe\">" + AConteudo + "</ws_nfe." + AOperacao +
         "Response></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

class ProvedorConam : public TRotaWsdlTeste {
 protected:
  void PrepararEm(const std::string& ACaminho) {
    Preparar({.Provedor = "Conam", .Versao = "1.00",
              .Endereco = "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) + "/nfse/" +
                          ACaminho});
    std::filesystem::remove(servidor.Pasta() / "nfse_conam.jsonl");
    std::filesystem::remove(servidor.Pasta() / "nfse_conam_falhas.json");
  }
  std::vector<nlohmann::json> PedidosConam() const {
    return vero::testsupport::LerPedidosGravados(servidor.Pasta() / "nfse_conam.jsonl");
  }
  TNFSe& Nota(const std::string& ARps, vero::rtl::TDateTime AData) {
    TNFSe& n = nfse.NotasFiscais().New().NFSe();
    PreencherRpsComponente(n, ARps);
    n.DataEmissao = AData;
    return n;
  }
  void Emitir() {
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.ModoEnvio = TmodoEnvio::meAutomatico;
    e.Lote = "7";
    provedor->Emite();
  }
  void Link(const std::string& ANumero) {
    TInfConsultaLinkNFSe& i = nfse.WebService().ConsultaLinkNFSe.InfConsultaLinkNFSe();
    i.Competencia = EncodeDate(2024, 3, 1);
    i.NumeroNFSe = ANumero;
    i.SerieNFSe = "E";
    i.NumeroRps = 10;
    i.SerieRps = "A1";
    provedor->ConsultaLinkNFSe();
  }
  void Cancelar(const std::string& ANumero) {
    TInfCancelamento& i = nfse.WebService().CancelaNFSe.InfCancelamento();
    i.NumeroNFSe = ANumero;
    i.SerieNFSe = "E";
    i.NumeroRps = 10;
    i.SerieRps = "A1";
    i.ValorNFSe = 1234.5;
    i.MotCancelamento = "Erro & \"grave\" <sim>";
    provedor->CancelaNFSe();
  }
};

TEST_F(ProvedorConam, FabricaConfiguracaoESituacoes) {
  PrepararEm("conam");
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderConam*>(provedor), nullptr);
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_EQ(g.NomeAtributoId, "");
  EXPECT_EQ(g.QuebradeLinha, "\\\\");
  EXPECT_FALSE(g.UseCertificateHTTP);
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meLoteAssincrono);
  EXPECT_FALSE(g.ConsultarNFSeAposCancelar);
  EXPECT_FALSE(g.Autenticacao.RequerCertificado);
  EXPECT_TRUE(g.Autenticacao.RequerLoginSenha);
  const auto& sd = g.ServicosDisponibilizados;
  EXPECT_TRUE(sd.EnviarLoteAssincrono && sd.ConsultarSituacao && sd.ConsultarLote && sd.ConsultarRps &&
              sd.ConsultarLinkNfse && sd.CancelarNfse);
  EXPECT_FALSE(sd.EnviarLoteSincrono || sd.EnviarUnitario || sd.ConsultarNfse || sd.SubstituirNfse);
  EXPECT_EQ(g.MaxRpsLote, 50);
  EXPECT_EQ(provedor->GetConfigMsgDados().LoteRps.NameSpace, "");
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);

  using SL = TSituacaoLoteRps;
  const struct {
    SL valor;
    const char* codigo;
    const char* descricao;
  } casos[] = {{SL::slNaoProcessado, "1", "Aguardando Processamento"},
               {SL::slEmProcessamento, "2", "Em Processamento"},
               {SL::slProcessadoErro, "3", "Lote Processado com Erro"},
               {SL::slProcessadoAviso, "4", "Lote Processado com Aviso"},
               {SL::slProcessadoSucesso, "5", "Lote Processado com Sucesso"},
               {SL::slNaoRecebido, "", ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    EXPECT_EQ(provedor->SituacaoLoteRpsToStr(c.valor), c.codigo);
    EXPECT_EQ(provedor->SituacaoLoteRpsDescricao(c.valor), c.descricao);
    if (*c.codigo == 0) continue;
    bool ok = false;
    EXPECT_EQ(provedor->StrToSituacaoLoteRps(ok, c.codigo), c.valor);
    EXPECT_TRUE(ok);
  }
  bool ok = true;
  EXPECT_EQ(provedor->StrToSituacaoLoteRps(ok, "9"), SL::slNaoProcessado);
  EXPECT_FALSE(ok);
}

// A batch of two notes, the later one first: the period and the totals of
// both, the taxation of the first; its situation, its notes, a note's
// link and its cancellation, each with the login as text.
TEST_F(ProvedorConam, EmiteConsultaLinkECancela) {
  PrepararEm("conam");
  nfse.NotasFiscais().Clear();
  TNFSe& marco = Nota("11", EncodeDate(2024, 3, 3) + EncodeTime(9, 0, 0, 0));
  marco.Servico.Valores.ValorServicos = 1234.5;
  marco.Servico.Valores.AliquotaIr = 1.5;
  marco.Servico.Valores.ValorIr = 18.52;
  marco.Servico.Valores.Aliquota = 0.5;
  TNFSe& fevereiro = Nota("10", EncodeDate(2024, 2, 28) + EncodeTime(17, 0, 0, 0));
  fevereiro.Servico.Valores.AliquotaPis = 0.65;
  fevereiro.Servico.Valores.AliquotaCofins = 3;
  fevereiro.Servico.Valores.ValorPis = 6.5;
  fevereiro.Servico.Valores.ValorCofins = 30;
  fevereiro.Servico.Valores.ValorDeducoes = 0.25;
  Emitir();
  TWebServices& ws = nfse.WebService();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  ASSERT_EQ(PedidosConam().size(), 1u);
  auto p = PedidosConam().back();
  EXPECT_EQ(p["recusa"], "");
  EXPECT_EQ(p["operacao"], "PROCESSARPS");
  EXPECT_EQ(p["soapaction"], "NFeaction/AWS_NFE.PROCESSARPS");
  EXPECT_EQ(p["declaracoes"]["nfe"], "NFe");
  EXPECT_EQ(p["usuario"], "usuario");
  EXPECT_EQ(p["senha"], kSenhaTeste);
  const std::string msg = ws.Emite.XmlEnvio();
  EXPECT_EQ(msg.rfind("<Sdt_processarpsin><Login><CodigoUsuario>usuario</CodigoUsuario><CodigoContribuinte>", 0), 0u);
  EXPECT_EQ(Entre(msg, "Ano"), "2024");
  EXPECT_EQ(Entre(msg, "Mes"), "02");
  EXPECT_EQ(Entre(msg, "DTIni"), "28/02/2024");
  EXPECT_EQ(Entre(msg, "DTFin"), "03/03/2024");
  EXPECT_EQ(Entre(msg, "CPFCNPJ"), nfse.Configuracoes().Geral().Emitente().CNPJ);
  // The first note's taxation; its rate has no digit before the comma.
  EXPECT_NE(msg.find("</DTFin><TipoTrib>1</TipoTrib><Versao>4.00</Versao><Reg20><Reg20Item>"), std::string::npos)
      << msg;
  EXPECT_EQ(Entre(msg, "Reg90"),
            "<QtdRegNormal>2</QtdRegNormal><ValorNFS>2234,50</ValorNFS><ValorISS>100,00</ValorISS>"
            "<ValorDed>,25</ValorDed><ValorIssRetTom>,00</ValorIssRetTom><QtdReg30>3</QtdReg30>"
            "<ValorTributos>55,02</ValorTributos><QtdReg40>" +
                std::to_string(marco.QtdReg40 + fevereiro.QtdReg40) + "</QtdReg40><QtdReg50>" +
                std::to_string(marco.QtdReg50 + fevereiro.QtdReg50) + "</QtdReg50>");
  EXPECT_EQ(msg.find('\n'), std::string::npos);
  EXPECT_EQ(ws.Emite.Protocolo.size(), 6u) << ws.Emite.Protocolo;
  EXPECT_EQ(Mensagens(ws.Emite.Alertas()),
            std::vector<std::string>{"Arquivo Aceito:Lote recebido para processamento"});

  ws.ConsultaSituacao.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaSituacao();
  ASSERT_TRUE(ws.ConsultaSituacao.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaSituacao);
  EXPECT_EQ(ws.ConsultaSituacao.Situacao, "5");
  EXPECT_EQ(ws.ConsultaSituacao.DescSituacao, "Lote Processado com Sucesso");
  EXPECT_EQ(PedidosConam().back()["soapaction"], "NFeaction/AWS_NFE.CONSULTAPROTOCOLO");

  ws.ConsultaLoteRps.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  EXPECT_EQ(PedidosConam().back()["recusa"], "");
  // Both notes took their NFS-e by RPS number: none was added.
  ASSERT_EQ(nfse.NotasFiscais().Count(), 2);
  ASSERT_EQ(ws.ConsultaLoteRps.Resumos().Count(), 2);
  const std::string numero = ws.ConsultaLoteRps.Resumos()[0]->NumeroNota;
  EXPECT_FALSE(numero.empty());
  EXPECT_EQ(ws.ConsultaLoteRps.Resumos()[0]->NumeroRps, "11");
  EXPECT_EQ(marco.Numero, numero);
  ASSERT_NE(nfse.NotasFiscais().FindByNFSe(numero), nullptr);
  EXPECT_NE(nfse.NotasFiscais().FindByNFSe(numero)->XmlNfse.find("<NumNf>" + numero + "</NumNf>"), std::string::npos);

  Link(numero);
  TNFSeConsultaLinkNFSeResponse& l = ws.ConsultaLinkNFSe;
  ASSERT_TRUE(l.Sucesso) << ErrosDaRespostaNFSe(l);
  EXPECT_EQ(l.Link, "https://conam.example/imprime?nf=" + numero + "&cv=V" + numero);
  p = PedidosConam().back();
  EXPECT_EQ(p["recusa"], "");
  EXPECT_EQ(p["mensagem"].get<std::string>().find("<Competencia_Mes>3</Competencia_Mes><Competencia_Ano>2024"),
            p["mensagem"].get<std::string>().find("<Competencia_Mes>"));
  EXPECT_NE(p["corpo"].get<std::string>().find("<Xml_entrada>&lt;SDT_IMPRESSAO_IN&gt;&lt;Login&gt;"),
            std::string::npos);

  Cancelar(numero);
  TNFSeCancelaNFSeResponse& k = ws.CancelaNFSe;
  ASSERT_TRUE(k.Sucesso) << ErrosDaRespostaNFSe(k);
  EXPECT_EQ(k.Protocolo, ws.Emite.Protocolo);
  p = PedidosConam().back();
  EXPECT_EQ(p["operacao"], "CANCELANOTAELETRONICA");
  EXPECT_NE(k.XmlEnvio().find("<NumeroRps>10</NumeroRps><ValorNota>1234.50</ValorNota><MotivoCancelamento>Erro "
                              "&amp; &quot;grave&quot; &lt;sim&gt;</MotivoCancelamento><PodeCancelarGuia>S"
                              "</PodeCancelarGuia><ReaproveitaNumRPS>N</ReaproveitaNumRPS></Nota>"),
            std::string::npos)
      << k.XmlEnvio();
  Cancelar(numero);
  EXPECT_EQ(Mensagens(k.Erros()), std::vector<std::string>{"E30:Nota nao encontrada"});

  ConferirSegredosMascarados();
}

// What is refused before anything is sent, in its order.
TEST_F(ProvedorConam, Recusas) {
  PrepararEm("conam");
  TWebServices& ws = nfse.WebService();
  nfse.NotasFiscais().Clear();
  Emitir();
  EXPECT_EQ(Mensagens(ws.Emite.Erros()), std::vector<std::string>{"X002:Nenhum RPS adicionado ao componente."});
  for (int i = 0; i < 51; ++i) Nota(std::to_string(100 + i), EncodeDate(2024, 3, 1));
  Emitir();
  EXPECT_EQ(Mensagens(ws.Emite.Erros()),
            std::vector<std::string>{
                "X003:Conjunto de RPS transmitidos (máximo de 50 RPS) excedido. Quantidade atual: 51"});
  EXPECT_EQ(ws.Emite.XmlEnvio(), "");

  ws.ConsultaSituacao.Protocolo.clear();
  provedor->ConsultaSituacao();
  EXPECT_EQ(Mensagens(ws.ConsultaSituacao.Erros()), std::vector<std::string>{"X101:Número do Protocolo não informado."});
  provedor->ConsultaLoteRps();
  EXPECT_EQ(Mensagens(ws.ConsultaLoteRps.Erros()), std::vector<std::string>{"X101:Número do Protocolo não informado."});

  // The link query's checks, each missing field in turn.
  const struct {
    void (*tirar)(TInfConsultaLinkNFSe&);
    const char* erro;
  } link[] = {
      {[](TInfConsultaLinkNFSe& i) { i.Competencia = 0; }, "X131:Data de Competencia não informada."},
      {[](TInfConsultaLinkNFSe& i) { i.NumeroNFSe.clear(); }, "X108:Número da NFSe não informado."},
      {[](TInfConsultaLinkNFSe& i) { i.SerieNFSe.clear(); }, "X112:Série da NFSe não informada."},
      {[](TInfConsultaLinkNFSe& i) { i.NumeroRps = 0; }, "X102:Número do RPS/DPS não informado."},
      {[](TInfConsultaLinkNFSe& i) { i.SerieRps.clear(); }, "X103:Série do Rps não informada."},
  };
  for (const auto& c : link) {
    SCOPED_TRACE(c.erro);
    TInfConsultaLinkNFSe& i = ws.ConsultaLinkNFSe.InfConsultaLinkNFSe();
    i.Competencia = EncodeDate(2024, 3, 1);
    i.NumeroNFSe = "5";
    i.SerieNFSe = "E";
    i.NumeroRps = 1;
    i.SerieRps = "A";
    c.tirar(i);
    provedor->ConsultaLinkNFSe();
    EXPECT_EQ(Mensagens(ws.ConsultaLinkNFSe.Erros()), std::vector<std::string>{c.erro});
  }
  const struct {
    void (*tirar)(TInfCancelamento&);
    const char* erro;
  } canc[] = {
      {[](TInfCancelamento& i) { i.NumeroNFSe.clear(); }, "X108:Número da NFSe não informado."},
      {[](TInfCancelamento& i) { i.SerieNFSe.clear(); }, "X112:Série da NFSe não informada."},
      {[](TInfCancelamento& i) { i.NumeroRps = 0; }, "X102:Número do RPS/DPS não informado."},
      {[](TInfCancelamento& i) { i.SerieRps.clear(); }, "X103:Série do Rps não informada."},
      {[](TInfCancelamento& i) { i.ValorNFSe = 0; }, "X113:Valor da NFSe não informado."},
      {[](TInfCancelamento& i) { i.MotCancelamento.clear(); }, "X110:Motivo do Cancelamento não informado."},
  };
  for (const auto& c : canc) {
    SCOPED_TRACE(c.erro);
    TInfCancelamento& i = ws.CancelaNFSe.InfCancelamento();
    i.NumeroNFSe = "5";
    i.SerieNFSe = "E";
    i.NumeroRps = 1;
    i.SerieRps = "A";
    i.ValorNFSe = 1;
    i.MotCancelamento = "m";
    c.tirar(i);
    provedor->CancelaNFSe();
    EXPECT_EQ(Mensagens(ws.CancelaNFSe.Erros()), std::vector<std::string>{c.erro});
  }

  // The login: the user first, then the password.
  nfse.NotasFiscais().Clear();
  Nota("10", EncodeDate(2024, 3, 1));
  auto& e = nfse.Configuracoes().Geral().Emitente();
  e.WSUser.clear();
  Emitir();
  EXPECT_EQ(Mensagens(ws.Emite.Erros()), std::vector<std::string>{"X119:Emitente.WSUser não informado."});
  e.WSUser = "usuario";
  e.WSSenha.clear();
  ws.ConsultaSituacao.Protocolo = "1";
  provedor->ConsultaSituacao();
  EXPECT_EQ(Mensagens(ws.ConsultaSituacao.Erros()), std::vector<std::string>{"X120:Emitente.WSSenha não informada."});
  EXPECT_TRUE(PedidosConam().empty());

  // A wrong password is the system's message.
  e.WSSenha = "outra";
  Emitir();
  EXPECT_FALSE(ws.Emite.Sucesso);
  EXPECT_EQ(Mensagens(ws.Emite.Erros()), std::vector<std::string>{"E01:Usuario ou senha invalidos"});
}

// The batch's taxation group and amounts, from the message alone.
TEST_F(ProvedorConam, TributacaoDoLoteEValores) {
  PrepararEm("eco-conam");
  TWebServices& ws = nfse.WebService();
  servidor.DefinirRespostaNFSe(200, Resposta("PROCESSARPS", "<Sdt_processarpsout><Protocolo>9</Protocolo>"
                                                            "</Sdt_processarpsout>"));
  using E = TnfseExigibilidadeISS;
  const struct {
    E exigibilidade;
    const char* tipoTrib;
  } casos[] = {{E::exiExigivel, "<TipoTrib>1</TipoTrib>"},
               {E::exiNaoIncidencia, "<TipoTrib>2</TipoTrib>"},
               {E::exiIsencao, "<TipoTrib>2</TipoTrib>"},
               {E::exiImunidade, "<TipoTrib>2</TipoTrib>"},
               {E::exiSuspensaDecisaoJudicial, "<TipoTrib>3</TipoTrib>"},
               {E::exiSuspensaProcessoAdministrativo, "<TipoTrib>3</TipoTrib>"},
               {E::exiExportacao, "<TipoTrib>5</TipoTrib>"},
               {E::exiISSFixo, ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipoTrib);
    nfse.NotasFiscais().Clear();
    Nota("10", EncodeDate(2024, 3, 1)).Servico.ExigibilidadeISS = c.exigibilidade;
    // A later note's taxation is not the batch's.
    Nota("11", EncodeDate(2024, 3, 2)).OptanteSimplesNacional = TnfseSimNao::snSim;
    Emitir();
    ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
    EXPECT_NE(ws.Emite.XmlEnvio().find(std::string("</DTFin>") + c.tipoTrib + "<Versao>4.00</Versao>"),
              std::string::npos);
  }
  nfse.NotasFiscais().Clear();
  TNFSe& sn = Nota("10", EncodeDate(2024, 3, 1));
  sn.OptanteSimplesNacional = TnfseSimNao::snSim;
  sn.DataOptanteSimplesNacional = EncodeDate(2019, 1, 2);
  sn.RegimeApuracaoSN = TRegimeApuracaoSN::raFederaisSN;
  sn.Servico.Valores.Aliquota = 1234.5;
  sn.Servico.Valores.tribMun.tpSusp = TtpSusp::tsProcessoAdm;
  sn.Servico.Valores.tribMun.nProcesso = "P&1";
  Emitir();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_NE(ws.Emite.XmlEnvio().find("</DTFin><TipoTrib>4</TipoTrib><DtAdeSN>02/01/2019</DtAdeSN><AlqIssSN_IP>"
                                     "1234,50</AlqIssSN_IP><RegApTribSN>2</RegApTribSN><TribTpSusp>2</TribTpSusp>"
                                     "<TribProcSusp>P&amp;1</TribProcSusp><Versao>"),
            std::string::npos)
      << ws.Emite.XmlEnvio();
  EXPECT_EQ(ws.Emite.Protocolo, "9");
}

// The answers the system may give.
TEST_F(ProvedorConam, Respostas) {
  PrepararEm("eco-conam");
  TWebServices& ws = nfse.WebService();
  nfse.NotasFiscais().Clear();
  Nota("10", EncodeDate(2024, 3, 1));

  // Messages: an accepted file is an alert, OK and EXITO nothing.
  servidor.DefinirRespostaNFSe(
      200, Resposta("PROCESSARPS", "<Sdt_processarpsout><Messages><Message><Id>OK</Id><Description>x</Description>"
                                   "</Message><Message><Id>EXITO</Id></Message><Message><Id>Arquivo Aceito</Id>"
                                   "<Description>Aceito &amp; guardado</Description></Message></Messages>"
                                   "<Protocolo>77</Protocolo></Sdt_processarpsout>"));
  Emitir();
  EXPECT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(Mensagens(ws.Emite.Alertas()), std::vector<std::string>{"Arquivo Aceito:Aceito & guardado"});
  EXPECT_EQ(ws.Emite.Protocolo, "77");
  servidor.DefinirRespostaNFSe(
      200, Resposta("PROCESSARPS", "<Sdt_processarpsout><Messages><Message><Id>E5</Id><Description>CNPJ invalido"
                                   "</Description></Message></Messages></Sdt_processarpsout>"));
  Emitir();
  EXPECT_FALSE(ws.Emite.Sucesso);
  EXPECT_EQ(Mensagens(ws.Emite.Erros()), std::vector<std::string>{"E5:CNPJ invalido"});

  // Situations by their codes; one outside the table reads as the first.
  for (const auto& [codigo, descricao] : {std::pair{"2", "Em Processamento"}, {"3", "Lote Processado com Erro"},
                                          {"9", "Aguardando Processamento"}}) {
    servidor.DefinirRespostaNFSe(200, Resposta("CONSULTAPROTOCOLO",
                                               std::string("<Sdt_consultaprotocoloout><PrtCSerRps>77</PrtCSerRps>"
                                                           "<PrtXSts>") +
                                                   codigo + "</PrtXSts></Sdt_consultaprotocoloout>"));
    ws.ConsultaSituacao.Protocolo = "77";
    provedor->ConsultaSituacao();
    EXPECT_TRUE(ws.ConsultaSituacao.Sucesso);
    EXPECT_EQ(ws.ConsultaSituacao.DescSituacao, descricao);
    EXPECT_EQ(ws.ConsultaSituacao.Protocolo, "77");
  }

  // The batch's notes, escaped in XML_Notas or not.
  const struct {
    const char* nome;
    std::string conteudo;
    std::vector<std::string> erros;
    int notas;
  } lotes[] = {
      {"no XML_Notas", "<Messages><Message><Id>OK</Id></Message></Messages>", {}, 1},
      {"XML_Notas without Reg20", "<XML_Notas>vazio</XML_Notas>", {"X203:Não foi retornado nenhuma NFSe."}, 1},
      {"a known RPS and an unknown one",
       "<XML_Notas>" +
           vero::foundation::EscaparTextoXml("<Reg20><Reg20Item><NumNf>501</NumNf><NumRps>10</NumRps></Reg20Item>"
                                             "<Reg20Item><NumNf>502</NumNf><NumRps>99</NumRps></Reg20Item></Reg20>") +
           "</XML_Notas>",
       {},
       2},
  };
  for (const auto& c : lotes) {
    SCOPED_TRACE(c.nome);
    nfse.NotasFiscais().Clear();
    Nota("10", EncodeDate(2024, 3, 1));
    servidor.DefinirRespostaNFSe(200, Resposta("CONSULTANOTASPROTOCOLO", "<Sdt_consultanotasprotocoloout>" +
                                                                             c.conteudo +
                                                                             "</Sdt_consultanotasprotocoloout>"));
    ws.ConsultaLoteRps.Protocolo = "77";
    provedor->ConsultaLoteRps();
    EXPECT_EQ(Mensagens(ws.ConsultaLoteRps.Erros()), c.erros);
    EXPECT_EQ(nfse.NotasFiscais().Count(), c.notas);
  }
  EXPECT_EQ(nfse.NotasFiscais().Items(0).NFSe().Numero, "501");
  EXPECT_EQ(ws.ConsultaLoteRps.Resumos().Count(), 2);

  // The link: refused without a message is still no success; a success
  // without a note is X203.
  const struct {
    const char* nome;
    std::string saida;
    bool sucesso;
    std::vector<std::string> erros;
  } links[] = {
      {"false without messages", "<SDT_IMPRESSAO_OUT><Sucesso>false</Sucesso></SDT_IMPRESSAO_OUT>", false, {}},
      {"false with a message",
       "<SDT_IMPRESSAO_OUT><Sucesso>False</Sucesso><Messages><Message><Id>E20</Id><Description>Nao ha"
       "</Description></Message></Messages></SDT_IMPRESSAO_OUT>",
       false,
       {"E20:Nao ha"}},
      {"true without a note", "<SDT_IMPRESSAO_OUT><Sucesso>TRUE</Sucesso><Lista_Notas/></SDT_IMPRESSAO_OUT>", false,
       {"X203:Não foi retornado nenhuma NFSe."}},
      // The link's "&" bare in the document the system escapes.
      {"true", "<SDT_IMPRESSAO_OUT><Sucesso>true</Sucesso><Lista_Notas><Nota><LinkImpressao>https://l?a=1&b=2"
               "</LinkImpressao></Nota></Lista_Notas></SDT_IMPRESSAO_OUT>",
       true,
       {}},
  };
  for (const auto& c : links) {
    SCOPED_TRACE(c.nome);
    servidor.DefinirRespostaNFSe(
        200, Resposta("IMPRESSAOLINKNFSE", "<Xml_saida>" + vero::foundation::EscaparTextoXml(c.saida) + "</Xml_saida>"));
    Link("501");
    EXPECT_EQ(ws.ConsultaLinkNFSe.Sucesso, c.sucesso);
    EXPECT_EQ(Mensagens(ws.ConsultaLinkNFSe.Erros()), c.erros);
  }
  EXPECT_EQ(ws.ConsultaLinkNFSe.Link, "https://l?a=1&b=2");

  // An empty reply (the send's own refusal), a page, a broken document.
  for (const auto& [codigo, corpo, erro] :
       {std::tuple{200, std::string(), std::string("X999")},
        {200, Resposta("CANCELANOTAELETRONICA", "<Sdt_retornocancelanfe><Messages>"), std::string("X999")},
        {503, std::string("<html><body>fora</body></html>"), std::string("X999")}}) {
    SCOPED_TRACE(corpo);
    servidor.DefinirRespostaNFSe(codigo, corpo);
    Cancelar("501");
    EXPECT_FALSE(ws.CancelaNFSe.Sucesso);
    ASSERT_GE(ws.CancelaNFSe.Erros().Count(), 1);
    EXPECT_EQ(ws.CancelaNFSe.Erros()[0]->Codigo, erro) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  }
  // A reply without its answer element is the run's.
  servidor.DefinirRespostaNFSe(200, Resposta("CANCELANOTAELETRONICA", "<Outro/>"));
  Cancelar("501");
  EXPECT_FALSE(ws.CancelaNFSe.Sucesso);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
