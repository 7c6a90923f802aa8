// The BP-e events: the request text of each kind, judged by xmllint against
// the published schemas where the package has them; the identifier and the
// sequence; the answer reader over the shapes the authority and this
// system produce; every written event reading back to the same model.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "documents/bpe/EventoBPe.h"
#include "documents/bpe/RetEventoBPe.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/DateTime.h"
#include "documents/tests/core_dfe/FusoDoEstado.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::bpe {
namespace {

using E = TVozuTipoEvento;

const std::string kChave = "35250311222333000181630010000001231123456785";
const std::string kProt = "135250000012345";

using vero::documents::testes::FusoDoEstado;

class EventoBPe : public ::testing::Test {
  FusoDoEstado fuso_;
};
class RetEventoBPe : public ::testing::Test {
  FusoDoEstado fuso_;
};

std::string PastaEsquemas() {
  return std::string(VERO_TESTDATA_DIR) + "/xsd-bpe/nfephp-org+sped-bpe/schemes/PL_BPe_100b/";
}

// xmllint's verdict on the text against one schema of the package.
void ConfereEsquema(const std::string& xml, const std::string& esquema) {
  vero::testsupport::TToolSandbox pasta("bpe-evento");
  pasta.Write("evento.xml", xml);
  const auto r = pasta.Run("xmllint --noout --schema '" + PastaEsquemas() + esquema + "' evento.xml");
  EXPECT_EQ(r.exitCode, 0) << esquema << "\n" << pasta.Read("tool-err.txt") << xml;
}

// The child of detEvento as a document of its own, in the BP-e namespace.
std::string Detalhe(const std::string& xml, const std::string& grupo) {
  std::smatch m;
  const std::regex re("<" + grupo + "[ >].*</" + grupo + ">");
  if (!std::regex_search(xml, m, re)) return "";
  std::string d = m.str();
  return "<" + grupo + " xmlns=\"http://www.portalfiscal.inf.br/bpe\"" + d.substr(grupo.size() + 1);
}

void Preenche(TInfEvento& ev, E tipo) {
  ev.tpAmb = TVozuTipoAmbiente::taHomologacao;
  ev.CNPJ = "11.222.333/0001-81";
  ev.chBPe = kChave;
  ev.dhEvento = vero::rtl::EncodeDateTime(2025, 3, 10, 14, 5, 0, 0);
  ev.tpEvento = tipo;
  ev.nSeqEvento = 1;
  TDetEvento& d = ev.detEvento;
  d.nProt = kProt;
  switch (tipo) {
    case E::teCancelamento:
    case E::teNaoEmbarque: d.xJust = "Passageiro desistiu da viagem"; break;
    case E::teAlteracaoPoltrona: d.poltrona = 42; break;
    case E::teExcessoBagagem: {
      d.qBagagem = 3;
      d.vTotBag = Currency::FromDouble(45.5);
      d.vTotDFe = Currency::FromDouble(50.25);
      TIBSCBSEvento& i = d.IBSCBS;
      i.CST = VozuDFeConversao::TCSTIBSCBS::cst000;
      i.cClassTrib = "000001";
      i.indDoacao = TIndicadorEx::tieNao;
      i.gIBSCBS.vBC = 45.5;
      i.gIBSCBS.gIBSUF.pIBSUF = 0.1;
      i.gIBSCBS.gIBSUF.vIBSUF = 0.05;
      i.gIBSCBS.gIBSUF.gDif.pDif = 10;
      i.gIBSCBS.gIBSUF.gDif.vDif = 0.01;
      i.gIBSCBS.gIBSMun.pIBSMun = 0.05;
      i.gIBSCBS.gIBSMun.vIBSMun = 0.02;
      i.gIBSCBS.gCBS.pCBS = 0.9;
      i.gIBSCBS.gCBS.vCBS = 0.41;
      i.gIBSCBS.gCBS.gRed.pRedAliq = 20;
      i.gIBSCBS.gCBS.gRed.pAliqEfet = 0.72;
      break;
    }
    case E::teVinculoPgto:
      d.pgto.nPag = 2;
      d.pgto.idTransacao = "TX-778";
      d.pgto.tpMeioPgto = "03";
      d.pgto.CNPJReceb = "11222333000181";
      d.pgto.CNPJBasePSP = "60701190";
      break;
    case E::teCancVinculoPgto: d.nProtVincPgto = "135250000099999"; break;
    default: break;
  }
}

std::string Gera(TEventoBPe& e, E tipo, bool assinado = false) {
  e.Versao = "1.00";
  e.idLote = 1;
  TInfEventoCollectionItem& item = *e.Evento.New();
  Preenche(item.InfEvento, tipo);
  if (assinado) {
    item.signature.URI = "#ID1101113525031122233300018163001000000123112345678501";
    item.signature.DigestValue = "q0SFbYy6H5kRTNJLhk2mWRtl0Ys=";
    item.signature.SignatureValue = "AAECAwQFBgcICQ==";
    item.signature.X509Certificate = "MIIBszCCAR2gAwIBAgIBADANBgkqhkiG9w0BAQUFADAA";
  }
  e.GerarXml();
  return e.Xml;
}

TEST_F(EventoBPe, CancelamentoTextoExato) {
  TEventoBPe e;
  const std::string xml = Gera(e, E::teCancelamento);
  EXPECT_EQ(xml,
            "<eventoBPe xmlns=\"http://www.portalfiscal.inf.br/bpe\" versao=\"1.00\">"
            "<infEvento Id=\"ID1101113525031122233300018163001000000123112345678501\">"
            "<cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ>"
            "<chBPe>35250311222333000181630010000001231123456785</chBPe>"
            "<dhEvento>2025-03-10T14:05:00-03:00</dhEvento><tpEvento>110111</tpEvento>"
            "<nSeqEvento>1</nSeqEvento><detEvento versaoEvento=\"1.00\"><evCancBPe>"
            "<descEvento>Cancelamento</descEvento><nProt>135250000012345</nProt>"
            "<xJust>Passageiro desistiu da viagem</xJust></evCancBPe></detEvento></infEvento></eventoBPe>");
  EXPECT_EQ(e.ListaDeAlertas().Count(), 0) << e.ListaDeAlertas().Text();
}

// The package has detail schemas for three kinds; every kind's frame passes.
TEST_F(EventoBPe, CadaTipoPassaOEsquema) {
  const struct {
    E tipo;
    const char* grupo;
    const char* esquemaDetalhe;
  } casos[] = {
      {E::teCancelamento, "evCancBPe", "evCancBPe_v1.00.xsd"},
      {E::teNaoEmbarque, "evNaoEmbBPe", "evNaoEmbBPe_v1.00.xsd"},
      {E::teAlteracaoPoltrona, "evAlteracaoPoltrona", "evAlteracaoPoltrona_v1.00.xsd"},
      {E::teExcessoBagagem, "evExcessoBagagem", nullptr},
      {E::teVinculoPgto, "evVincPgto", nullptr},
      {E::teCancVinculoPgto, "evCancVincPgto", nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.grupo);
    TEventoBPe e;
    const std::string xml = Gera(e, c.tipo, true);
    EXPECT_EQ(e.ListaDeAlertas().Count(), 0) << e.ListaDeAlertas().Text();
    ConfereEsquema(xml, "eventoBPe_v1.00.xsd");
    const std::string detalhe = Detalhe(xml, c.grupo);
    ASSERT_FALSE(detalhe.empty()) << xml;
    if (c.esquemaDetalhe != nullptr) ConfereEsquema(detalhe, c.esquemaDetalhe);
  }
}

// The groups the package lacks, written literally.
TEST_F(EventoBPe, DetalhesSemEsquemaNoPacote) {
  const struct {
    E tipo;
    const char* grupo;
    const char* esperado;
  } casos[] = {
      {E::teExcessoBagagem, "evExcessoBagagem",
       "<evExcessoBagagem><descEvento>Excesso Bagagem</descEvento><nProt>135250000012345</nProt>"
       "<qBagagem>3</qBagagem><vTotBag>45.50</vTotBag><IBSCBS><CST>000</CST><cClassTrib>000001</cClassTrib>"
       "<indDoacao>0</indDoacao><gIBSCBS><vBC>45.50</vBC><gIBSUF><pIBSUF>0.1000</pIBSUF><gDif><pDif>10.0000</pDif>"
       "<vDif>0.01</vDif></gDif><vIBSUF>0.05</vIBSUF></gIBSUF><gIBSMun><pIBSMun>0.0500</pIBSMun>"
       "<vIBSMun>0.02</vIBSMun></gIBSMun><gCBS><pCBS>0.9000</pCBS><gRed><pRedAliq>20.0000</pRedAliq>"
       "<pAliqEfet>0.7200</pAliqEfet></gRed><vCBS>0.41</vCBS></gCBS></gIBSCBS></IBSCBS>"
       "<vTotDFe>50.25</vTotDFe></evExcessoBagagem>"},
      {E::teVinculoPgto, "evVincPgto",
       "<evVincPgto><descEvento>Vinculacao do Pagamento</descEvento><nProt>135250000012345</nProt>"
       "<pgto nPag=\"2\" idTransacao=\"TX-778\"><tpMeioPgto>03</tpMeioPgto><CNPJReceb>11222333000181</CNPJReceb>"
       "<CNPJBasePSP>60701190</CNPJBasePSP></pgto></evVincPgto>"},
      {E::teCancVinculoPgto, "evCancVincPgto",
       "<evCancVincPgto><descEvento>Cancelamento da vinculacao do pagamento</descEvento>"
       "<nProt>135250000012345</nProt><nProtVincPgto>135250000099999</nProtVincPgto></evCancVincPgto>"},
  };
  for (const auto& c : casos) {
    TEventoBPe e;
    const std::string xml = Gera(e, c.tipo);
    EXPECT_NE(xml.find(std::string("<detEvento versaoEvento=\"1.00\">") + c.esperado + "</detEvento>"),
              std::string::npos)
        << xml;
  }
}

TEST_F(EventoBPe, GruposOpcionaisEZeros) {
  {  // No IBSCBS without a base, no vTotDFe at zero.
    TEventoBPe e;
    e.Versao = "1.00";
    TInfEvento& ev = e.Evento.New()->InfEvento;
    Preenche(ev, E::teExcessoBagagem);
    ev.detEvento.IBSCBS.gIBSCBS.vBC = 0;
    ev.detEvento.vTotDFe = Currency();
    e.GerarXml();
    EXPECT_NE(e.Xml.find("<vTotBag>45.50</vTotBag></evExcessoBagagem>"), std::string::npos) << e.Xml;
  }
  {  // A zero seat and a zero payment number are still written.
    TEventoBPe e;
    e.Versao = "1.00";
    TInfEvento& a = e.Evento.New()->InfEvento;
    Preenche(a, E::teAlteracaoPoltrona);
    a.detEvento.poltrona = 0;
    e.GerarXml();
    EXPECT_NE(e.Xml.find("<poltrona>0</poltrona>"), std::string::npos) << e.Xml;
    a.tpEvento = E::teVinculoPgto;
    a.detEvento.pgto = Tpgto();
    e.GerarXml();
    EXPECT_NE(e.Xml.find("<pgto nPag=\"0\" idTransacao=\"\">"), std::string::npos) << e.Xml;
    a.tpEvento = E::teCCe;
    e.GerarXml();
    EXPECT_NE(e.Xml.find("<detEvento versaoEvento=\"1.00\"></detEvento>"), std::string::npos) << e.Xml;
  }
}

TEST_F(EventoBPe, IdentificadorOrgaoEEmitente) {
  const struct {
    std::string chave;
    int cOrgao;
    int nSeq;
    std::string cnpj;
    std::string id, cOrgaoEscrito, cnpjEscrito, dhEscrito;
  } casos[] = {
      {kChave, 0, 1, "", "ID110111" + kChave + "01", "35", "11222333000181", "2025-03-10T14:05:00-03:00"},
      {kChave, 0, 100, "11.222.333/0001-81", "ID110111" + kChave + "100", "35", "11222333000181",
       "2025-03-10T14:05:00-03:00"},
      // Acre is five hours behind.
      {kChave, 12, 7, "", "ID110111" + kChave + "07", "12", "11222333000181", "2025-03-10T14:05:00-05:00"},
      // A prefixed key: the identifier has the digits, chBPe stays as stored.
      {"BPe" + kChave, 35, 2, "", "ID110111" + kChave + "02", "35", "11222333000181", "2025-03-10T14:05:00-03:00"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.id);
    TEventoBPe e;
    e.Versao = "1.00";
    TInfEvento& ev = e.Evento.New()->InfEvento;
    Preenche(ev, E::teCancelamento);
    ev.chBPe = c.chave;
    ev.cOrgao = c.cOrgao;
    ev.nSeqEvento = c.nSeq;
    ev.CNPJ = c.cnpj;
    e.GerarXml();
    EXPECT_EQ(ev.Id, c.id);
    EXPECT_NE(e.Xml.find("Id=\"" + c.id + "\""), std::string::npos);
    EXPECT_NE(e.Xml.find("<cOrgao>" + c.cOrgaoEscrito + "</cOrgao>"), std::string::npos) << e.Xml;
    EXPECT_NE(e.Xml.find("<CNPJ>" + c.cnpjEscrito + "</CNPJ>"), std::string::npos) << e.Xml;
    EXPECT_NE(e.Xml.find("<dhEvento>" + c.dhEscrito + "</dhEvento>"), std::string::npos) << e.Xml;
    EXPECT_NE(e.Xml.find("<chBPe>" + c.chave + "</chBPe>"), std::string::npos) << e.Xml;
  }
  TInfEvento semOrgao;
  semOrgao.chBPe = "BPe" + kChave;
  EXPECT_EQ(semOrgao.GetcOrgao(), 0);
}

TEST_F(EventoBPe, AlertasNaoParamAGeracao) {
  TEventoBPe e;
  e.Versao = "1.00";
  TInfEvento& ev = e.Evento.New()->InfEvento;
  Preenche(ev, E::teCancelamento);
  ev.CNPJ = "11222333000182";
  // Prefixed, and with a wrong check digit.
  ev.chBPe = "BPe" + kChave.substr(0, 43) + "0";
  ev.cOrgao = 35;
  ev.detEvento.xJust = "curta";
  EXPECT_TRUE(e.GerarXml());
  const std::string alertas = e.ListaDeAlertas().Text();
  for (const char* a : {"Conteúdo inválido", "Chave de BP-e inválida", "Tamanho maior que o máximo permitido",
                        "Tamanho menor que o mínimo permitido"})
    EXPECT_NE(alertas.find(a), std::string::npos) << a << "\n" << alertas;
  EXPECT_NE(e.Xml.find("<xJust>curta</xJust>"), std::string::npos);
}

TEST_F(EventoBPe, SoOPrimeiroEventoEAssinaturaSoComURI) {
  TEventoBPe e;
  e.Versao = "1.00";
  for (int i = 1; i <= 3; ++i) {
    TInfEvento& ev = e.Evento.New()->InfEvento;
    Preenche(ev, E::teCancelamento);
    ev.nSeqEvento = i;
  }
  e.GerarXml();
  EXPECT_EQ(e.Evento.Items(0)->InfEvento.Id, "ID110111" + kChave + "01");
  EXPECT_EQ(e.Evento.Items(1)->InfEvento.Id, "");
  EXPECT_EQ(e.Xml.find("<infEvento", e.Xml.find("<infEvento") + 1), std::string::npos);
  EXPECT_EQ(e.Xml.find("Signature"), std::string::npos);
  EXPECT_EQ(e.Xml.find('\n'), std::string::npos);
  TEventoBPe assinado;
  EXPECT_NE(Gera(assinado, E::teCancelamento, true).find("<SignatureValue>AAECAwQFBgcICQ==</SignatureValue>"),
            std::string::npos);
  TEventoBPe vazio;
  EXPECT_ANY_THROW(vazio.GerarXml());
  EXPECT_EQ(vazio.Xml, "");
}

TEST_F(EventoBPe, NomeDoArquivo) {
  TEventoBPe e;
  e.idLote = 1;
  EXPECT_EQ(e.ObterNomeArquivo(E::teCancelamento), "1-can-eve.xml");
  try {
    e.ObterNomeArquivo(E::teNaoEmbarque);
    ADD_FAILURE() << "sem erro";
  } catch (const EventoException& ex) {
    EXPECT_STREQ(ex.what(), "Obter nome do arquivo de Evento não Implementado!");
  }
}

// ---- the answer reader ----

const std::string kRegistro =
    "<infEvento Id=\"ID135250000077777\"><tpAmb>2</tpAmb><verAplic>SVRS-1.0</verAplic><cOrgao>35</cOrgao>"
    "<cStat>135</cStat><xMotivo>Evento registrado e vinculado a BP-e</xMotivo><chBPe>" +
    kChave +
    "</chBPe><tpEvento>110111</tpEvento><xEvento>Cancelamento</xEvento><nSeqEvento>1</nSeqEvento>"
    "<dhRegEvento>2025-03-10T14:06:10-03:00</dhRegEvento><nProt>135250000077777</nProt></infEvento>";

TEST_F(RetEventoBPe, RespostaPublicadaLeStatusERegistro) {
  TRetEventoBPe r;
  r.XmlRetorno = "<retEventoBPe xmlns=\"http://www.portalfiscal.inf.br/bpe\" versao=\"1.00\">" + kRegistro +
                 "</retEventoBPe>";
  ASSERT_TRUE(r.LerXml());
  EXPECT_EQ(r.versao, "1.00");
  EXPECT_EQ(r.cStat, 135);
  EXPECT_EQ(r.xMotivo, "Evento registrado e vinculado a BP-e");
  EXPECT_EQ(r.verAplic, "SVRS-1.0");
  EXPECT_EQ(r.cOrgao, 35);
  EXPECT_EQ(r.tpAmb, TVozuTipoAmbiente::taHomologacao);
  EXPECT_EQ(r.RetInfEvento.Id, "ID135250000077777");
  EXPECT_EQ(r.RetInfEvento.cStat, 135);
  EXPECT_EQ(r.RetInfEvento.chBPe, kChave);
  EXPECT_EQ(r.RetInfEvento.tpEvento, E::teCancelamento);
  EXPECT_EQ(r.RetInfEvento.xEvento, "Cancelamento");
  EXPECT_EQ(r.RetInfEvento.nSeqEvento, 1);
  EXPECT_EQ(r.RetInfEvento.nProt, "135250000077777");
  EXPECT_DOUBLE_EQ(r.RetInfEvento.dhRegEvento, vero::rtl::EncodeDateTime(2025, 3, 10, 14, 6, 10, 0));
}

TEST_F(RetEventoBPe, ProcessadoNasDuasGrafias) {
  TEventoBPe e;
  const std::string evento = Gera(e, E::teNaoEmbarque, true);
  for (const auto& [ev, ret] : {std::pair{"eventoBPe", "retEventoBPe"}, std::pair{"evento", "retEvento"}}) {
    SCOPED_TRACE(ev);
    std::string corpo = evento;
    corpo.replace(0, std::string("<eventoBPe").size(), std::string("<") + ev);
    corpo.replace(corpo.rfind("</eventoBPe>"), std::string("</eventoBPe>").size(), std::string("</") + ev + ">");
    TRetEventoBPe r;
    r.XmlRetorno = "<procEventoBPe xmlns=\"http://www.portalfiscal.inf.br/bpe\" versao=\"1.00\">" + corpo + "<" +
                   ret + " versao=\"1.00\">" + kRegistro + "</" + ret + "></procEventoBPe>";
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.InfEvento.tpEvento, E::teNaoEmbarque);
    EXPECT_EQ(r.InfEvento.detEvento.xJust, "Passageiro desistiu da viagem");
    EXPECT_EQ(r.InfEvento.Id, "ID110115" + kChave + "01");
    EXPECT_EQ(r.RetInfEvento.nProt, "135250000077777");
    EXPECT_EQ(r.cStat, 0);
    EXPECT_EQ(r.signature.SignatureValue, "");
  }
}

TEST_F(RetEventoBPe, FormasQueFalhamOuQuaseNada) {
  const struct {
    const char* nome;
    std::string xml;
    bool resultado;
  } casos[] = {
      {"vazio", "", false},
      {"malformado", "<retEventoBPe><infEvento>", false},
      {"BPeDFe sem o segundo procEventoBPe",
       "<BPeDFe><procEventoBPe versao=\"1.00\"><eventoBPe><infEvento/></eventoBPe></procEventoBPe></BPeDFe>", false},
      {"procEventoBPe sem evento", "<procEventoBPe versao=\"1.00\"><retEventoBPe/></procEventoBPe>", false},
      {"ambiente do registro vazio",
       "<retEnvEvento><cStat>128</cStat><retEvento><infEvento><cStat>135</cStat></infEvento></retEvento>"
       "</retEnvEvento>",
       false},
      {"raiz desconhecida", "<outra><cStat>1</cStat></outra>", true},
  };
  for (const auto& c : casos) {
    TRetEventoBPe r;
    r.XmlRetorno = c.xml;
    EXPECT_EQ(r.LerXml(), c.resultado) << c.nome;
    EXPECT_EQ(r.RetInfEvento.cStat, 0) << c.nome;
  }
  TRetEventoBPe r;
  r.XmlRetorno =
      "<retEnvEvento versao=\"1.00\"><idLote>77</idLote><tpAmb>2</tpAmb><cStat>128</cStat>"
      "<retEvento><infEvento><tpAmb>9</tpAmb></infEvento></retEvento></retEnvEvento>";
  EXPECT_FALSE(r.LerXml());
  EXPECT_EQ(r.idLote, 77);
  EXPECT_EQ(r.cStat, 128);
}

TEST_F(RetEventoBPe, CabecalhoCPFCodigosEPagamentoEmElementos) {
  TRetEventoBPe r;
  r.XmlRetorno =
      "<BPeDFe versao=\"9.99\"><procEventoBPe><procEventoBPe versao=\"1.00\"><evento><infEvento Id=\"X\">"
      "<cOrgao>35</cOrgao><tpAmb>7</tpAmb><CPF>12345678909</CPF><chBPe>" +
      kChave +
      "</chBPe><tpEvento>110300</tpEvento><nSeqEvento>3</nSeqEvento><detEvento versaoEvento=\"1.00\"><evVincPgto>"
      "<descEvento>Vinculacao do Pagamento</descEvento><pgto><nPag>4</nPag><idTransacao>AB1</idTransacao>"
      "<tpMeioPgto>17</tpMeioPgto></pgto></evVincPgto></detEvento></infEvento></evento></procEventoBPe>"
      "</procEventoBPe></BPeDFe>";
  ASSERT_TRUE(r.LerXml());
  EXPECT_EQ(r.versao, "9.99");
  EXPECT_EQ(r.InfEvento.CNPJ, "12345678909");
  EXPECT_EQ(r.InfEvento.tpAmb, TVozuTipoAmbiente::taProducao);
  EXPECT_EQ(r.InfEvento.tpEvento, E::teVinculoPgto);
  EXPECT_EQ(r.InfEvento.nSeqEvento, 3);
  EXPECT_EQ(r.InfEvento.detEvento.pgto.nPag, 4);
  EXPECT_EQ(r.InfEvento.detEvento.pgto.idTransacao, "AB1");
  EXPECT_EQ(r.InfEvento.detEvento.pgto.tpMeioPgto, "17");

  TRetEventoBPe desconhecido;
  desconhecido.XmlRetorno = "<eventoBPe><infEvento><tpEvento>110112</tpEvento></infEvento></eventoBPe>";
  ASSERT_TRUE(desconhecido.LerXml());
  EXPECT_EQ(desconhecido.InfEvento.tpEvento, E::teNaoMapeado);
}

// ---- write, then read ----

void ConfereIgual(const TInfEvento& a, const TInfEvento& b) {
  EXPECT_EQ(a.Id, b.Id);
  EXPECT_EQ(a.tpAmb, b.tpAmb);
  EXPECT_EQ(b.CNPJ, "11222333000181");
  EXPECT_EQ(a.cOrgao == 0 ? a.GetcOrgao() : a.cOrgao, b.cOrgao);
  EXPECT_EQ(a.chBPe, b.chBPe);
  EXPECT_NEAR(a.dhEvento, b.dhEvento, 1e-6);
  EXPECT_EQ(a.tpEvento, b.tpEvento);
  EXPECT_EQ(a.nSeqEvento, b.nSeqEvento);
  const TDetEvento& d = a.detEvento;
  const TDetEvento& l = b.detEvento;
  EXPECT_EQ(l.descEvento, a.DescricaoEvento());
  EXPECT_EQ(d.nProt, l.nProt);
  EXPECT_EQ(d.xJust, l.xJust);
  EXPECT_EQ(d.poltrona, l.poltrona);
  EXPECT_EQ(d.qBagagem, l.qBagagem);
  EXPECT_EQ(d.vTotBag.Raw(), l.vTotBag.Raw());
  EXPECT_EQ(d.vTotDFe.Raw(), l.vTotDFe.Raw());
  EXPECT_EQ(d.nProtVincPgto, l.nProtVincPgto);
  EXPECT_EQ(d.pgto.nPag, l.pgto.nPag);
  EXPECT_EQ(d.pgto.idTransacao, l.pgto.idTransacao);
  EXPECT_EQ(d.pgto.tpMeioPgto, l.pgto.tpMeioPgto);
  EXPECT_EQ(d.pgto.CNPJReceb, l.pgto.CNPJReceb);
  EXPECT_EQ(d.pgto.CNPJBasePSP, l.pgto.CNPJBasePSP);
  const TIBSCBSEvento& i = d.IBSCBS;
  const TIBSCBSEvento& j = l.IBSCBS;
  EXPECT_EQ(i.CST, j.CST);
  EXPECT_EQ(i.cClassTrib, j.cClassTrib);
  EXPECT_EQ(i.indDoacao, j.indDoacao);
  EXPECT_DOUBLE_EQ(i.gIBSCBS.vBC, j.gIBSCBS.vBC);
  EXPECT_DOUBLE_EQ(i.gIBSCBS.gIBSUF.pIBSUF, j.gIBSCBS.gIBSUF.pIBSUF);
  EXPECT_DOUBLE_EQ(i.gIBSCBS.gIBSUF.gDif.pDif, j.gIBSCBS.gIBSUF.gDif.pDif);
  EXPECT_DOUBLE_EQ(i.gIBSCBS.gIBSUF.gDif.vDif, j.gIBSCBS.gIBSUF.gDif.vDif);
  EXPECT_DOUBLE_EQ(i.gIBSCBS.gIBSUF.vIBSUF, j.gIBSCBS.gIBSUF.vIBSUF);
  EXPECT_DOUBLE_EQ(i.gIBSCBS.gIBSMun.pIBSMun, j.gIBSCBS.gIBSMun.pIBSMun);
  EXPECT_DOUBLE_EQ(i.gIBSCBS.gIBSMun.vIBSMun, j.gIBSCBS.gIBSMun.vIBSMun);
  EXPECT_DOUBLE_EQ(i.gIBSCBS.gCBS.pCBS, j.gIBSCBS.gCBS.pCBS);
  EXPECT_DOUBLE_EQ(i.gIBSCBS.gCBS.gRed.pRedAliq, j.gIBSCBS.gCBS.gRed.pRedAliq);
  EXPECT_DOUBLE_EQ(i.gIBSCBS.gCBS.gRed.pAliqEfet, j.gIBSCBS.gCBS.gRed.pAliqEfet);
  EXPECT_DOUBLE_EQ(i.gIBSCBS.gCBS.vCBS, j.gIBSCBS.gCBS.vCBS);
}

// Also with the indentation a saved file may carry: blank text nodes are
// skipped.
TEST_F(RetEventoBPe, EventoEscritoVoltaAoMesmoModelo) {
  for (E tipo : {E::teCancelamento, E::teNaoEmbarque, E::teAlteracaoPoltrona, E::teExcessoBagagem,
                 E::teVinculoPgto, E::teCancVinculoPgto}) {
    for (bool indentado : {false, true}) {
      SCOPED_TRACE(DescricaoTipoEventoBPe(tipo) + (indentado ? " indentado" : ""));
      TEventoBPe e;
      std::string xml = Gera(e, tipo, true);
      if (indentado) xml = std::regex_replace(xml, std::regex("><"), ">\n    <");
      TRetEventoBPe r;
      r.XmlRetorno = xml;
      ASSERT_TRUE(r.LerXml());
      ConfereIgual(e.Evento.Items(0)->InfEvento, r.InfEvento);
      EXPECT_EQ(r.signature.SignatureValue, "AAECAwQFBgcICQ==");
      EXPECT_EQ(r.signature.URI, "#ID1101113525031122233300018163001000000123112345678501");
    }
  }
}

}  // namespace
}  // namespace vero::documents::bpe
