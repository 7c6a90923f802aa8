// The eSocial answer records over hand-filled answers: section names, keys
// and the element each key reads, in the three answer formats.

#include "monitor/esocial/eSocialRespostas.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/esocial/eSocialTotalizadores.h"
#include "documents/esocial/webservices/vkesRetConsultaIdentEvt.h"
#include "documents/esocial/webservices/vkesRetConsultaLote.h"
#include "documents/esocial/webservices/vkesRetDownloadEvt.h"
#include "documents/esocial/webservices/vkesRetEnvioLote.h"
#include "foundation/runtime/DateTime.h"

namespace vero::monitor::esocial {
namespace {

namespace ret = vero::documents::esocial::retorno;
using vero::documents::vkesConversaoeSocial::tpTpInsc;

constexpr auto INI = TVozuLibRespostaTipo::resINI;
constexpr auto XML = TVozuLibRespostaTipo::resXML;
constexpr auto JSON = TVozuLibRespostaTipo::resJSON;
constexpr auto cod = TVozuLibCodificacao::codUTF8;
constexpr const char* kProtocolo = "1.2.202612.0000000000000000001";

template <class TLista>
void Ocorrencia(TLista& lista, int codigo, const std::string& descricao, uint8_t tipo, const std::string& local) {
  auto& o = *lista.New();
  o.codigo = codigo;
  o.descricao = descricao;
  o.tipo = tipo;
  o.localizacao = local;
}

template <class TRet>
void Recepcao(TRet& r, int codigo, const std::string& mensagem) {
  r.Status.cdResposta = codigo;
  r.Status.descResposta = mensagem;
  r.IdeEmpregador.TpInsc = tpTpInsc::tiCNPJ;
  r.IdeEmpregador.NrInsc = "06157250";
  r.IdeTransmissor.TpInsc = tpTpInsc::tiCPF;
  r.IdeTransmissor.NrInsc = "12345678909";
  r.dadosRecLote.dhRecepcao = vero::rtl::EncodeDateTime(2026, 12, 30, 10, 20, 30, 0);
  r.dadosRecLote.versaoAplicativoRecepcao = "1.5.0";
  r.dadosRecLote.protocoloEnvio = kProtocolo;
}

const std::string kEnvio =
    "[Envio]\r\nCodigo=201\r\nDhRecepcao=30/12/2026 10:20:30\r\nMensagem=Lote Recebido com Sucesso.\r\n"
    "NrInscEmpreg=06157250\r\nNrInscTransm=12345678909\r\nPathNome=20261230102030-env-lot-soap.xml\r\n"
    "Protocolo=1.2.202612.0000000000000000001\r\nTpInscEmpreg=1\r\nTpInscTransm=2\r\nVersaoAplic=1.5.0\r\n";

TEST(eSocialRespostas, SendingWithoutOccurrencesRendersOnlyTheSendingSection) {
  ret::TRetEnvioLote r;
  Recepcao(r, 201, "Lote Recebido com Sucesso.");
  TEnvioResposta envio(INI, cod);
  envio.Processar(r, "20261230102030-env-lot-soap.xml");
  EXPECT_EQ(envio.GerarTexto(), kEnvio);
}

TEST(eSocialRespostas, SendingOccurrencesRepeatTheStatusAndCarryTheirOwnFour) {
  ret::TRetEnvioLote r;
  Recepcao(r, 401, "Lote Incorreto - Erro preenchimento.");
  r.dadosRecLote = {};
  Ocorrencia(r.Status.ocorrencias, 143, "Falha na validação do schema", 1, "/eSocial/envioLoteEventos");
  Ocorrencia(r.Status.ocorrencias, 602, "Assinatura inválida", 2, "evento 1");
  TEnvioResposta envio(INI, cod);
  envio.Processar(r, "a-env-lot-soap.xml");
  // An empty reception date renders empty.
  EXPECT_EQ(envio.GerarTexto(),
            "[Envio]\r\nCodigo=401\r\nDhRecepcao=\r\nMensagem=Lote Incorreto - Erro preenchimento.\r\n"
            "NrInscEmpreg=06157250\r\nNrInscTransm=12345678909\r\nPathNome=a-env-lot-soap.xml\r\nProtocolo=\r\n"
            "TpInscEmpreg=1\r\nTpInscTransm=2\r\nVersaoAplic=\r\n\r\n"
            "[Ocorrencia1]\r\nCodigo=401\r\nCodigoOco=143\r\nDescricao=Falha na validação do schema\r\n"
            "Localizacao=/eSocial/envioLoteEventos\r\nMensagem=Lote Incorreto - Erro preenchimento.\r\nTipo=1\r\n\r\n"
            "[Ocorrencia2]\r\nCodigo=401\r\nCodigoOco=602\r\nDescricao=Assinatura inválida\r\n"
            "Localizacao=evento 1\r\nMensagem=Lote Incorreto - Erro preenchimento.\r\nTipo=2\r\n");

  TEnvioResposta xml(XML, cod);
  xml.Processar(r, "a-env-lot-soap.xml");
  EXPECT_NE(xml.GerarTexto().find("<Itens><Ocorrencia1><Codigo>401</Codigo><CodigoOco>143</CodigoOco>"
                                  "<Descricao>Falha na validação do schema</Descricao>"
                                  "<Localizacao>/eSocial/envioLoteEventos</Localizacao>"
                                  "<Mensagem>Lote Incorreto - Erro preenchimento.</Mensagem><Tipo>1</Tipo>"
                                  "</Ocorrencia1><Ocorrencia2>"),
            std::string::npos)
      << xml.GerarTexto();
}

// One processed event with two occurrences, a totalizer with a receipt
// and one without; a second event whose occurrence restarts at 1.
void LoteProcessado(ret::TRetConsultaLote& r, int codigo) {
  Recepcao(r, codigo, "Lote processado com sucesso.");
  auto& e1 = *r.RetEventos.New();
  e1.Processamento.cdResposta = 201;
  e1.Processamento.descResposta = "Sucesso.";
  e1.Processamento.versaoAppProcessamento = "2.0.1";
  e1.Processamento.dhProcessamento = vero::rtl::EncodeDateTime(2026, 12, 30, 11, 0, 5, 0);
  e1.Recibo.nrRecibo = "1.1.0000000000000000001";
  e1.Recibo.hash = "q1w2e3=";
  Ocorrencia(e1.Processamento.ocorrencias, 1001, "Alerta um", 2, "a");
  Ocorrencia(e1.Processamento.ocorrencias, 1002, "Alerta dois", 2, "b");
  auto& t1 = *e1.tot.New();
  t1.tipo = "S5001";
  t1.XML =
      "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtBasesTrab/v_S_01_03_00\">"
      "<evtBasesTrab Id=\"ID1061572500000002026123011000500001\"><ideEvento>"
      "<nrRecArqBase>1.1.0000000000000000009</nrRecArqBase><perApur>2026-11</perApur></ideEvento>"
      "</evtBasesTrab></eSocial>";
  auto& t2 = *e1.tot.New();
  t2.tipo = "S5003";
  t2.XML =
      "<eSocial><evtBasesFGTS Id=\"ID1061572500000002026123011000500002\"><ideEvento>"
      "<nrRecArqBase>1.1.0000000000000000008</nrRecArqBase></ideEvento></evtBasesFGTS></eSocial>";
  auto& e2 = *r.RetEventos.New();
  e2.Processamento.cdResposta = 401;
  e2.Processamento.descResposta = "Erro.";
  Ocorrencia(e2.Processamento.ocorrencias, 1003, "Erro tres", 1, "c");
  Ocorrencia(r.Status.ocorrencias, 9, "Do lote", 1, "lote");
}

TEST(eSocialRespostas, ProcessedBatchGivesOneSectionPerEventWithItsOccurrencesAndTotalizers) {
  for (int codigo : {201, 202}) {
    SCOPED_TRACE(codigo);
    ret::TRetConsultaLote r;
    LoteProcessado(r, codigo);
    TConsulta consulta(JSON, cod);
    consulta.Processar(r, "b-con-lot-soap.xml");
    const std::string c = std::to_string(codigo);
    EXPECT_EQ(consulta.GerarTexto(),
              "{ \"Envio\" : { \"Codigo\" : " + c +
                  ", \"DhRecepcao\" : \"2026-12-30T10:20:30.000Z\", "
                  "\"Consulta1\" : { "
                  "\"Ocorrencia1\" : { \"CodigoOco\" : 1001, \"Descricao\" : \"Alerta um\", \"Localizacao\" : \"a\", "
                  "\"Tipo\" : 2 }, "
                  "\"Ocorrencia2\" : { \"CodigoOco\" : 1002, \"Descricao\" : \"Alerta dois\", \"Localizacao\" : \"b\", "
                  "\"Tipo\" : 2 }, "
                  "\"Tot1\" : { \"ID\" : \"ID1061572500000002026123011000500001\", "
                  "\"NrRecArqBase\" : \"1.1.0000000000000000009\", \"Tipo\" : \"S5001\" }, "
                  "\"Tot2\" : { \"ID\" : \"\", \"NrRecArqBase\" : \"\", \"Tipo\" : \"S5003\" }, "
                  "\"cdResposta\" : 201, \"descResposta\" : \"Sucesso.\", "
                  "\"dhProcessamento\" : \"2026-12-30T11:00:05.000Z\", \"hash\" : \"q1w2e3=\", "
                  "\"nrRecibo\" : \"1.1.0000000000000000001\", \"versaoAplicProcLote\" : \"2.0.1\" }, "
                  "\"Consulta2\" : { "
                  "\"Ocorrencia1\" : { \"CodigoOco\" : 1003, \"Descricao\" : \"Erro tres\", \"Localizacao\" : \"c\", "
                  "\"Tipo\" : 1 }, "
                  "\"cdResposta\" : 401, \"descResposta\" : \"Erro.\", \"dhProcessamento\" : \"\", \"hash\" : \"\", "
                  "\"nrRecibo\" : \"\", \"versaoAplicProcLote\" : \"\" }, "
                  "\"Mensagem\" : \"Lote processado com sucesso.\", \"NrInscEmpreg\" : \"06157250\", "
                  "\"NrInscTransm\" : \"12345678909\", \"PathNome\" : \"b-con-lot-soap.xml\", "
                  "\"Protocolo\" : \"1.2.202612.0000000000000000001\", \"TpInscEmpreg\" : \"1\", "
                  "\"TpInscTransm\" : \"2\", \"VersaoAplic\" : \"1.5.0\" } }");
  }
}

// With a reader the values come from its model: a totalizer it could not
// read (unknown version) shows none, though its text carries both.
TEST(eSocialRespostas, RegisteredReadersGiveTheTotalizerIdAndBaseReceipt) {
  ret::TRetConsultaLote r;
  Recepcao(r, 201, "Lote processado com sucesso.");
  auto& e = *r.RetEventos.New();
  e.Processamento.cdResposta = 201;
  const auto tot = [&](const std::string& tipo, const std::string& xml) {
    auto& t = *e.tot.New();
    t.tipo = tipo;
    t.XML = xml;
    t.Evento = vero::documents::esocial::CriarTotalizador(tipo);
    ASSERT_NE(t.Evento, nullptr);
    t.Evento->SetXml(xml);
  };
  tot("S5002",
      "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtIrrfBenef/v_S_01_03_00\">"
      "<evtIrrfBenef Id=\"ID1061572500000002026123011000500003\"><ideEvento>"
      "<nrRecArqBase>1.1.0000000000000000003</nrRecArqBase><perApur>2026-11</perApur></ideEvento>"
      "</evtIrrfBenef></eSocial>");
  tot("S5001",
      "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtBasesTrab/v_S_09_00_00\">"
      "<evtBasesTrab Id=\"ID1061572500000002026123011000500004\"><ideEvento>"
      "<nrRecArqBase>1.1.0000000000000000004</nrRecArqBase></ideEvento></evtBasesTrab></eSocial>");
  TConsulta consulta(INI, cod);
  consulta.Processar(r, "d.xml");
  const std::string t = consulta.GerarTexto();
  EXPECT_NE(t.find("[Tot1]\r\nID=ID1061572500000002026123011000500003\r\nNrRecArqBase=1.1.0000000000000000003\r\n"
                   "Tipo=S5002\r\n"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("[Tot2]\r\nID=\r\nNrRecArqBase=\r\nTipo=S5001\r\n"), std::string::npos) << t;
}

TEST(eSocialRespostas, BatchNotProcessedGivesTheBatchOccurrencesAndNoEvent) {
  for (int codigo : {101, 501}) {
    SCOPED_TRACE(codigo);
    ret::TRetConsultaLote r;
    LoteProcessado(r, codigo);
    TConsulta consulta(INI, cod);
    consulta.Processar(r, "c.xml");
    const std::string t = consulta.GerarTexto();
    const std::string c = std::to_string(codigo);
    EXPECT_EQ(t.rfind("[Envio]\r\nCodigo=" + c + "\r\n", 0), 0u) << t;
    EXPECT_NE(t.find("\r\n\r\n[Ocorrencia1]\r\nCodigo=" + c +
                     "\r\nCodigoOco=9\r\nDescricao=Do lote\r\nLocalizacao=lote\r\n"
                     "Mensagem=Lote processado com sucesso.\r\nTipo=1\r\n"),
              std::string::npos)
        << t;
    EXPECT_EQ(t.find("[Consulta"), std::string::npos) << t;
    EXPECT_EQ(t.find("[Tot"), std::string::npos) << t;
  }
}

TEST(eSocialRespostas, IdentifierQueryListsEachIdentifierAndReceipt) {
  ret::TRetConsultaIdentEvt r;
  r.Status.cdResposta = 200;
  r.Status.descResposta = "Consulta realizada com sucesso.";
  r.RetIdentEvts.qtdeTotEvtsConsulta = 2;
  r.RetIdentEvts.dhUltimoEvtRetornado = vero::rtl::EncodeDateTime(2026, 1, 2, 3, 4, 5, 0);
  for (const char* id : {"1", "2"}) {
    auto& item = *r.RetIdentEvts.New();
    item.Id = std::string("ID106157250000000202601020304050000") + id;
    item.nrRec = std::string("1.1.000000000000000000") + id;
  }
  TConsultaTotEventos consulta(INI, cod);
  consulta.Processar(r, "d-con-ident-soap.xml");
  EXPECT_EQ(consulta.GerarTexto(),
            "[ConsultaIdentEventos]\r\nCodigo=200\r\nDhUltimoEvento=02/01/2026 03:04:05\r\n"
            "Mensagem=Consulta realizada com sucesso.\r\nPathNome=d-con-ident-soap.xml\r\nQtdeTotal=2\r\n\r\n"
            "[ConsultaIdentEventoRecibo1]\r\nIdEvento=ID1061572500000002026010203040500001\r\n"
            "NRecibo=1.1.0000000000000000001\r\n\r\n"
            "[ConsultaIdentEventoRecibo2]\r\nIdEvento=ID1061572500000002026010203040500002\r\n"
            "NRecibo=1.1.0000000000000000002\r\n");
}

TEST(eSocialRespostas, DownloadGivesTheFileAndItsProcessingOccurrencesNamedByTheEvent) {
  ret::TRetDownloadEvt r;
  r.Status.cdResposta = 200;
  r.Status.descResposta = "Solicitação processada com sucesso.";
  Ocorrencia(r.Status.ocorrencias, 7, "Aviso", 2, "x");
  auto& a = *r.Arquivos.New();
  a.Id = "ID1061572500000002026010203040500001";
  a.nrRec = "1.1.0000000000000000007";
  a.XML = "<eSocial><evtInfoEmpregador Id=\"ID1061572500000002026010203040500001\"/></eSocial>";
  a.Status.cdResposta = 201;
  a.Status.descResposta = "Arquivo encontrado.";
  a.Processamento.cdResposta = 202;
  a.Processamento.descResposta = "Sucesso com advertências.";
  Ocorrencia(a.Processamento.ocorrencias, 101, "Primeira", 2, "p1");
  Ocorrencia(a.Processamento.ocorrencias, 102, "Segunda", 2, "p2");
  TConsultaEventos consulta(INI, cod);
  consulta.Processar(r, "e-download-soap.xml");
  EXPECT_EQ(consulta.GerarTexto(),
            "[Consulta]\r\nCodigo=0\r\nMensagem=\r\nPathNome=e-download-soap.xml\r\ncdResposta=200\r\n"
            "descResposta=Solicitação processada com sucesso.\r\n\r\n"
            "[ConsultaIdentEventos01]\r\nIdEvento=ID1061572500000002026010203040500001\r\n"
            "NRecibo=1.1.0000000000000000007\r\n"
            "XML=<eSocial><evtInfoEmpregador Id=\"ID1061572500000002026010203040500001\"/></eSocial>\r\n"
            "cdResposta=201\r\ncdRespostaProcessamento=202\r\ndescResposta=Arquivo encontrado.\r\n"
            "descRespostaProcessamento=Sucesso com advertências.\r\n\r\n"
            "[OcorrenciaProcessamento_ID1061572500000002026010203040500001_01]\r\nCodigo=101\r\n"
            "Descricao=Primeira\r\nLocalizacao=p1\r\nTipo=2\r\n\r\n"
            "[OcorrenciaProcessamento_ID1061572500000002026010203040500001_02]\r\nCodigo=102\r\n"
            "Descricao=Segunda\r\nLocalizacao=p2\r\nTipo=2\r\n\r\n"
            "[Ocorrencia01]\r\nCodigo=7\r\nDescricao=Aviso\r\nLocalizacao=x\r\nTipo=2\r\n");

  TConsultaEventos xml(XML, cod);
  xml.Processar(r, "e-download-soap.xml");
  const std::string t = xml.GerarTexto();
  EXPECT_NE(t.find("<Consulta><Itens><ConsultaIdentEventos01><IdEvento>ID1061572500000002026010203040500001"
                   "</IdEvento>"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("<Codigo>0</Codigo><Mensagem/><Itens><Ocorrencia01><Codigo>7</Codigo>"), std::string::npos)
      << t;
}

// Past its width a number is written whole: no two items share a section.
TEST(eSocialRespostas, NumbersPastTheirWidthAreWrittenWhole) {
  ret::TRetEnvioLote envio;
  ret::TRetDownloadEvt download;
  for (int i = 1; i <= 100; ++i) {
    Ocorrencia(envio.Status.ocorrencias, i, "o", 1, "");
    Ocorrencia(download.Status.ocorrencias, i, "o", 1, "");
  }
  TEnvioResposta e(INI, cod);
  e.Processar(envio, "");
  TConsultaEventos d(INI, cod);
  d.Processar(download, "");
  const std::string te = e.GerarTexto(), td = d.GerarTexto();
  const struct {
    const std::string& texto;
    const char* secao;
    const char* codigo;
  } casos[] = {
      {te, "[Ocorrencia1]", "CodigoOco=1\r\n"},      {te, "[Ocorrencia9]", "CodigoOco=9\r\n"},
      {te, "[Ocorrencia10]", "CodigoOco=10\r\n"},    {te, "[Ocorrencia11]", "CodigoOco=11\r\n"},
      {te, "[Ocorrencia100]", "CodigoOco=100\r\n"},  {td, "[Ocorrencia01]", "Codigo=1\r\n"},
      {td, "[Ocorrencia99]", "Codigo=99\r\n"},       {td, "[Ocorrencia100]", "Codigo=100\r\n"},
  };
  for (const auto& c : casos) {
    const size_t p = c.texto.find(std::string(c.secao) + "\r\n");
    ASSERT_NE(p, std::string::npos) << c.secao;
    EXPECT_NE(c.texto.find(c.codigo, p), std::string::npos) << c.secao;
    EXPECT_LT(c.texto.find(c.codigo, p), c.texto.find("\r\n\r\n", p)) << c.secao;
  }
  EXPECT_EQ(te.find("[Ocorrencia0]"), std::string::npos);
  EXPECT_EQ(td.find("[Ocorrencia00]"), std::string::npos);
}

// Each top record names its root and writes its code the same way in the
// three formats.
TEST(eSocialRespostas, EachRecordHasItsRootInTheThreeFormats) {
  const char* cDeclaracao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  for (const auto tipo : {INI, XML, JSON}) {
    SCOPED_TRACE(static_cast<int>(tipo));
    ret::TRetEnvioLote envioLido;
    Recepcao(envioLido, 201, "x");
    ret::TRetConsultaLote consultaLida;
    Recepcao(consultaLida, 501, "x");
    ret::TRetConsultaIdentEvt identLido;
    identLido.Status.cdResposta = 200;
    ret::TRetDownloadEvt downloadLido;
    downloadLido.Status.cdResposta = 200;
    TEnvioResposta envio(tipo, cod);
    envio.Processar(envioLido, "");
    TConsulta consulta(tipo, cod);
    consulta.Processar(consultaLida, "");
    TConsultaTotEventos ident(tipo, cod);
    ident.Processar(identLido, "");
    TConsultaEventos download(tipo, cod);
    download.Processar(downloadLido, "");
    const struct {
      std::string texto;
      const char* raiz;
      const char* chave;
      const char* valor;
    } casos[] = {
        {envio.GerarTexto(), "Envio", "Codigo", "201"},
        {consulta.GerarTexto(), "Envio", "Codigo", "501"},
        {ident.GerarTexto(), "ConsultaIdentEventos", "Codigo", "200"},
        {download.GerarTexto(), "Consulta", "cdResposta", "200"},
    };
    for (const auto& c : casos) {
      const std::string raiz = c.raiz, chave = c.chave, valor = c.valor;
      std::string inicio, campo;
      if (tipo == INI) {
        inicio = "[" + raiz + "]\r\n";
        campo = "\n" + chave + "=" + valor + "\r\n";
      } else if (tipo == XML) {
        inicio = cDeclaracao + ("<" + raiz + ">");
        campo = "<" + chave + ">" + valor + "</" + chave + ">";
      } else {
        inicio = "{ \"" + raiz + "\" : { ";
        campo = "\"" + chave + "\" : " + valor;
      }
      EXPECT_EQ(c.texto.rfind(inicio, 0), 0u) << c.texto;
      EXPECT_NE(c.texto.find(campo), std::string::npos) << c.texto;
    }
  }
}

}  // namespace
}  // namespace vero::monitor::esocial
