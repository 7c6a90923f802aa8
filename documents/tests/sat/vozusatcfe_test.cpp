// The component's CF-e commands through the fake SAT library, which signs
// what it emits; xmlsec1 judges every signature.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "ComparaXML.h"
#include "SATFalsoTeste.h"
#include "documents/sat/VozuSAT.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuUtilBase.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::sat {
namespace {

namespace fs = std::filesystem;
using teste::LerAmostra;
using teste::Mensagem;
using teste::VerificarAssinatura;

class VendaSAT : public teste::ComponenteSAT {
 protected:
  void SetUp() override {
    ComponenteSAT::SetUp();
    auto& a = sat.ConfigArquivos();
    a.SetPastaCFeVenda(pasta.Path("Vendas"));
    a.SetPastaCFeCancelamento(pasta.Path("Cancelamentos"));
    a.SetPastaEnvio(pasta.Path("Enviado"));
    sat.Inicializar();
  }

  // The CF-e of an answer's seventh field.
  std::string XMLDaResposta(const std::string& AResposta) {
    vero::documents::sat::TVozuSATResposta r;
    r.SetRetornoStr(AResposta);
    return r.RetornoLst.size() > 6 ? vero::foundation::DecodeBase64(r.RetornoLst[6]) : std::string();
  }

  void ConfereAssinatura(const std::string& AXML) {
    const auto r = VerificarAssinatura(AXML, "infCFe");
    EXPECT_EQ(r.exitCode, 0) << r.output << "\n" << AXML;
  }

  vero::testsupport::TToolSandbox pasta{"vero_satcfe"};
};

TEST_F(VendaSAT, VendaDaAmostraVoltaAssinadaCarregadaESalva) {
  sat.ConfigArquivos().SalvarCFe = true;
  const std::string r = sat.EnviarDadosVenda(LerAmostra("enviardadosvenda/cfe.xml"));
  ASSERT_EQ(sat.Resposta().codigoDeRetorno, 6000) << r;
  const std::string xml = XMLDaResposta(r);
  ConfereAssinatura(xml);
  // The judge does refuse a changed total.
  const auto p = xml.find("<vCFe>2.00</vCFe>");
  ASSERT_NE(p, std::string::npos);
  EXPECT_NE(VerificarAssinatura(std::string(xml).replace(p, 17, "<vCFe>3.00</vCFe>"), "infCFe").exitCode, 0);

  auto& cfe = sat.CFe();
  ASSERT_EQ(cfe.infCFe.ID.size(), 44u);
  EXPECT_EQ(sat.Resposta().RetornoLst[8], "CFe" + cfe.infCFe.ID);
  EXPECT_EQ(cfe.ide.nserieSAT, 900004019);
  EXPECT_EQ(cfe.Emit.CNPJ, "08723218000186");
  EXPECT_EQ(cfe.Total.vCFe, Money::FromDouble(2));
  EXPECT_EQ(cfe.Signature.URI, "#CFe" + cfe.infCFe.ID);
  EXPECT_EQ(cfe.XMLOriginal, xml);

  const std::string nome = sat.CalcCFeNomeArq(sat.ConfigArquivos().PastaCFeVenda());
  EXPECT_EQ(fs::path(nome).filename().string(), "AD" + cfe.infCFe.ID + ".xml");
  EXPECT_TRUE(Logou("  Gravando XML Venda recebido: " + nome));
  const std::string salvo = vero::testsupport::ReadWholeFile(nome);
  EXPECT_EQ(salvo, xml);
  ConfereAssinatura(salvo);

  // Loaded from its file and saved again, it still verifies.
  TCFe relido;
  relido.LoadFromFile(nome);
  relido.SaveToFile(pasta.Path("copia.xml"));
  ConfereAssinatura(pasta.Read("copia.xml"));
}

TEST_F(VendaSAT, VendaPreenchidaEnviaAParteDaAplicacao) {
  sat.Config().ide_CNPJ = "16716114000172";
  sat.Config().ide_numeroCaixa = 3;
  sat.Config().emit_CNPJ = "08723218000186";
  sat.Config().emit_IE = "149626224113";
  sat.Config().infCFe_versaoDadosEnt = 0.08;
  sat.OnGetsignAC = [](std::string& s) { s = "ASSINATURA DO AC"; };
  sat.InicializaCFe();
  auto& cfe = sat.CFe();
  EXPECT_EQ(cfe.ide.signAC, "ASSINATURA DO AC");
  EXPECT_EQ(cfe.ide.mod, 59);
  EXPECT_EQ(cfe.infCFe.versaoDadosEnt, Money::FromDouble(0.08));
  auto& d = cfe.Det.New();
  d.nItem = 1;
  d.Prod.cProd = "1";
  d.Prod.xProd = "CAFE";
  d.Prod.CFOP = "5102";
  d.Prod.uCom = "UN";
  d.Prod.qCom = 2;
  d.Prod.vUnCom = 3.5;
  d.Imposto.ICMS.CSOSN = cnv::TvknCSOSNIcms::csosn102;
  d.Imposto.PIS.CST = cnv::TvknCstPis::pis49;
  d.Imposto.COFINS.CST = cnv::TvknCstCofins::cof49;
  cfe.Pagto.New().vMP = Money::FromDouble(10);
  const std::string aplicacao = cfe.GerarXML(true);

  const std::string r = sat.EnviarDadosVenda();
  ASSERT_EQ(sat.Resposta().codigoDeRetorno, 6000) << r;
  EXPECT_NE(falso.UltimaChamada().find("|" + aplicacao), std::string::npos);
  ConfereAssinatura(XMLDaResposta(r));
  EXPECT_EQ(cfe.Total.vCFe, Money::FromDouble(7));
  EXPECT_EQ(cfe.Pagto.vTroco, Money::FromDouble(3));
  EXPECT_EQ(cfe.ide.numeroCaixa, 3);
  EXPECT_TRUE(Logou("  Inicio do Envio"));
}

TEST_F(VendaSAT, CancelaAUltimaVendaPeloCFeCanc) {
  sat.ConfigArquivos().SalvarCFeCanc = true;
  sat.EnviarDadosVenda(LerAmostra("enviardadosvenda/cfe.xml"));
  const std::string venda = sat.CFe().infCFe.ID;
  const std::string r = sat.CancelarUltimaVenda();
  ASSERT_EQ(sat.Resposta().codigoDeRetorno, 7000) << r;
  const std::string xml = XMLDaResposta(r);
  ConfereAssinatura(xml);
  auto& canc = sat.CFeCanc();
  EXPECT_EQ(canc.infCFe.chCanc, "CFe" + venda);
  EXPECT_EQ(canc.infCFe.ID.size(), 44u);
  EXPECT_NE(canc.infCFe.ID, venda);
  EXPECT_EQ(canc.Total.vCFe, Money::FromDouble(2));
  EXPECT_EQ(canc.XMLOriginal, xml);
  const std::string nome = sat.CalcCFeCancNomeArq(sat.ConfigArquivos().PastaCFeCancelamento());
  EXPECT_EQ(fs::path(nome).filename().string(), "ADC" + canc.infCFe.ID + ".xml");
  EXPECT_TRUE(Logou("  Gravando XML Cancelamento recebido: " + nome));
  ConfereAssinatura(vero::testsupport::ReadWholeFile(nome));

  TCFeCanc relido;
  relido.LoadFromFile(nome);
  relido.SaveToFile(pasta.Path("copia.xml"));
  ConfereAssinatura(pasta.Read("copia.xml"));
}

TEST_F(VendaSAT, ParametrosVaziosRecusadosAntesDaSessao) {
  sat.ConsultarSAT();
  const int32_t sessao = sat.numeroSessao();
  EXPECT_EQ(Mensagem([&] { sat.EnviarDadosVenda("  "); }), "Parâmetro: \"dadosVenda\" não informado");
  EXPECT_EQ(Mensagem([&] { sat.CancelarUltimaVenda(" ", "<CFeCanc/>"); }), "Parâmetro: \"chave\" não informado");
  EXPECT_EQ(Mensagem([&] { sat.CancelarUltimaVenda("CFe1", ""); }), "Parâmetro: \"dadosCancelamento\" não informado");
  EXPECT_EQ(sat.numeroSessao(), sessao);
  EXPECT_FALSE(sat.AguardandoResposta());
}

TEST_F(VendaSAT, EnvioSalvoComOMesmoNumeroDeSessao) {
  sat.ConfigArquivos().SalvarEnvio = true;
  const std::string dados = LerAmostra("enviardadosvenda/cfe.xml");
  sat.EnviarDadosVenda(dados);
  const std::string n = std::to_string(sat.numeroSessao());
  const std::string seis = std::string(6 - std::min<size_t>(6, n.size()), '0') + n;
  std::string enviado;
  for (const auto& l : log)
    if (l.rfind("  Gravando XML Venda enviado: ", 0) == 0) enviado = l.substr(30);
  ASSERT_FALSE(enviado.empty());
  EXPECT_TRUE(std::regex_match(fs::path(enviado).filename().string(), std::regex("AD[0-9]{14}-" + seis + "-env\\.xml")))
      << enviado;
  // The text sent, as the library received it.
  const std::string chamada = falso.UltimaChamada();
  EXPECT_EQ(vero::testsupport::ReadWholeFile(enviado), chamada.substr(chamada.find("|<") + 1));
  EXPECT_TRUE(Logou("NumeroSessao: " + n + " - Comando: EnviarDadosVenda( " + vero::rtl::Trim(dados) + " )"));
}

TEST_F(VendaSAT, CancelamentoPedidoSalvoAntesDaSessaoComAChaveCancelada) {
  sat.ConfigArquivos().SalvarEnvio = true;
  sat.CFeCanc().infCFe.chCanc = "CFe35150908723218000186599000040190000360539948";
  sat.CancelarUltimaVenda(sat.CFeCanc().infCFe.chCanc, LerAmostra("cancelarultimavenda/cfecanc.xml"));
  const std::string nome = pasta.Path("Enviado") + "/ADC35150908723218000186599000040190000360539948-env.xml";
  EXPECT_TRUE(Logou("  Gravando XML Cancelamento enviado: " + nome));
  EXPECT_TRUE(fs::exists(nome));
}

TEST_F(VendaSAT, TesteFimAFimCarregaNoModeloPreenchido) {
  sat.ConfigArquivos().SalvarCFe = true;
  sat.InicializaCFe();
  sat.CFe().Emit.xNome = "LOJA DO TESTE";
  const std::string dados = LerAmostra("testefimafim/cfe-teste.xml");
  sat.TesteFimAFim(dados);
  ASSERT_EQ(sat.Resposta().codigoDeRetorno, 9000);
  EXPECT_NE(falso.UltimaChamada().find("|" + dados), std::string::npos);
  auto& cfe = sat.CFe();
  EXPECT_EQ(cfe.Emit.xNome, "LOJA DO TESTE");
  EXPECT_EQ(cfe.Emit.CNPJ, "08723218000186");
  ASSERT_EQ(cfe.Det.Count(), 1);
  EXPECT_EQ(cfe.Det.Item(0).Prod.xProd, "MiniPc Tanca");
  const std::string nome = sat.CalcCFeNomeArq(sat.ConfigArquivos().PastaCFeVenda(), "", "-teste");
  EXPECT_TRUE(Logou("  Gravando XML TesteFimAFim recebido: " + nome));
  EXPECT_EQ(vero::testsupport::ReadWholeFile(nome), dados);
}

TEST_F(VendaSAT, VendaRecuperadaPorConsultaDaSessao) {
  sat.ValidarNumeroSessaoResposta = true;
  falso.Modo(teste::mOutraSessao, 1, 0);
  const std::string r = sat.EnviarDadosVenda(LerAmostra("enviardadosvenda/cfe.xml"));
  EXPECT_EQ(sat.Resposta().codigoDeRetorno, 6000) << r;
  ASSERT_EQ(sat.CFe().infCFe.ID.size(), 44u);
  ConfereAssinatura(sat.CFe().XMLOriginal);
}

TEST_F(VendaSAT, CFeComoIniRelidoPeloLeitorDeIni) {
  // The sale as the device signed it, with what a device of layout 0.08
  // adds: item and document observations.
  sat.EnviarDadosVenda(
      "<CFe><infCFe versaoDadosEnt=\"0.08\"><ide><CNPJ>16716114000172</CNPJ><signAC>AC</signAC>"
      "<numeroCaixa>001</numeroCaixa></ide><emit><CNPJ>08723218000186</CNPJ><IE>149626224113</IE>"
      "<indRatISSQN>N</indRatISSQN></emit><dest/><det nItem=\"1\"><prod><cProd>1</cProd><xProd>CAFE</xProd>"
      "<CFOP>5102</CFOP><uCom>UN</uCom><qCom>1.2346</qCom><vUnCom>3.50</vUnCom><indRegra>A</indRegra></prod>"
      "<imposto><vItem12741>0.42</vItem12741><ICMS><ICMSSN102><Orig>0</Orig><CSOSN>102</CSOSN></ICMSSN102></ICMS>"
      "<PIS><PISSN><CST>49</CST></PISSN></PIS><COFINS><COFINSSN><CST>49</CST></COFINSSN></COFINS></imposto></det>"
      "<total><vCFeLei12741>0.42</vCFeLei12741></total><pgto><MP><cMP>01</cMP><vMP>10.00</vMP></MP><MP>"
      "<cMP>04</cMP><vMP>1.00</vMP></MP></pgto></infCFe></CFe>");
  ASSERT_EQ(sat.Resposta().codigoDeRetorno, 6000);
  auto& cfe = sat.CFe();
  ASSERT_EQ(cfe.Det.Count(), 1);
  cfe.Det.Item(0).Prod.qCom = 1.23456;
  auto& od = cfe.Det.Item(0).Prod.obsFiscoDet.New();
  od.xCampoDet = "campo";
  od.xTextoDet = "texto";
  auto& o = cfe.obsFisco.New();
  o.xCampo = "xCampo1";
  o.xTexto = "xTexto1";
  const Money troco = cfe.Pagto.vTroco;
  ASSERT_GT(troco, Money());

  const std::string ini = sat.GerarCFeIni();
  EXPECT_EQ(ini.find("\r\n\r\n"), std::string::npos);
  EXPECT_EQ(ini.find("\n\n"), std::string::npos);
  vero::rtl::TMemIniFile arquivo;
  arquivo.LoadFromText(ini);
  EXPECT_EQ(arquivo.ReadString("pag001", "vTroco", ""), arquivo.ReadString("pag002", "vTroco", "x"));
  EXPECT_EQ(vero::foundation::TextoParaFloatDef(arquivo.ReadString("Produto001", "qCom", ""), 0), 1.2346);

  TCFe relido;
  ASSERT_TRUE(relido.LoadFromIni(ini));
  EXPECT_EQ(relido.infCFe.versaoDadosEnt, Money::FromDouble(0.08));
  EXPECT_EQ(relido.ide.mod, 59);
  EXPECT_EQ(relido.ide.nCFe, cfe.ide.nCFe);
  EXPECT_DOUBLE_EQ(relido.ide.DataHora, cfe.ide.DataHora);
  EXPECT_EQ(relido.Total.vCFe, cfe.Total.vCFe);
  ASSERT_EQ(relido.Det.Count(), 1);
  EXPECT_EQ(relido.Det.Item(0).Prod.xProd, "CAFE");
  EXPECT_DOUBLE_EQ(relido.Det.Item(0).Prod.vUnCom, 3.5);
  EXPECT_EQ(relido.Det.Item(0).Imposto.ICMS.CSOSN, cnv::TvknCSOSNIcms::csosn102);
  ASSERT_EQ(relido.Det.Item(0).Prod.obsFiscoDet.Count(), 1);
  EXPECT_EQ(relido.Det.Item(0).Prod.obsFiscoDet.Item(0).xTextoDet, "texto");
  ASSERT_EQ(relido.Pagto.Count(), 2);
  EXPECT_EQ(relido.Pagto.Item(1).cMP, cnv::TvknCodigoMP::mpCartaodeDebito);
  // The export's layout is its own: the change goes only into the payment
  // sections and the law-12741 total into "DescAcrEntr", where the INI
  // reader does not look for them.
  EXPECT_FALSE(arquivo.ValueExists("Total", "vTroco"));
  EXPECT_FALSE(arquivo.ValueExists("Total", "vCFeLei12741"));
  EXPECT_DOUBLE_EQ(vero::foundation::TextoParaFloatDef(arquivo.ReadString("DescAcrEntr", "vCFeLei12741", ""), 0), 0.42);
  EXPECT_EQ(relido.Pagto.vTroco, Money());
  EXPECT_EQ(relido.Total.vCFeLei12741, Money());
  // The document-level observations are not written; those of infAdic are.
  EXPECT_FALSE(arquivo.SectionExists("ObsFisco001"));
  EXPECT_EQ(relido.obsFisco.Count(), 0);
  EXPECT_EQ(relido.InfAdic.obsFisco.Count(), 0);
  auto& interna = cfe.InfAdic.obsFisco.New();
  interna.xCampo = "campoInf";
  interna.xTexto = "textoInf";
  vero::rtl::TMemIniFile comInfAdic;
  comInfAdic.LoadFromText(sat.GerarCFeIni());
  EXPECT_EQ(comInfAdic.ReadString("ObsFisco001", "xCampo", ""), "campoInf");
  EXPECT_EQ(comInfAdic.ReadString("ObsFisco001", "xTexto", ""), "textoInf");
  EXPECT_FALSE(comInfAdic.SectionExists("ObsFisco002"));
  // The export leaves the document as it was.
  EXPECT_EQ(cfe.obsFisco.Count(), 1);
  EXPECT_EQ(cfe.InfAdic.obsFisco.Count(), 1);
}

// The INI export numbers its sections with three digits: a longer list is
// refused naming the section and the limit, never cut onto the earlier
// sections; 999 are written in full.
struct TListaLonga {
  const char* Nome;
  void (*Encher)(TCFe&, int);
  const char* Secao;
};

const TListaLonga kListasLongas[] = {
    {"Produto", [](TCFe& c, int n) { for (int i = 0; i < n; ++i) c.Det.New().Prod.cProd = "1"; }, "Produto"},
    {"pag", [](TCFe& c, int n) { for (int i = 0; i < n; ++i) c.Pagto.New(); }, "pag"},
    {"ObsFisco", [](TCFe& c, int n) { for (int i = 0; i < n; ++i) c.InfAdic.obsFisco.New().xCampo = "c"; },
     "ObsFisco"},
    {"OBSFISCODET",
     [](TCFe& c, int n) {
       auto& obs = c.Det.New().Prod.obsFiscoDet;
       for (int i = 0; i < n; ++i) obs.New().xCampoDet = "c";
     },
     "OBSFISCODET001"},
};

class ListaLongaNoIni : public ::testing::TestWithParam<TListaLonga> {};

TEST_P(ListaLongaNoIni, MilRecusadaNovecentosENoventaENoveGravadas) {
  const TListaLonga& l = GetParam();
  TVozuSAT sat;
  l.Encher(sat.CFe(), 1000);
  try {
    sat.GerarCFeIni();
    FAIL() << "1000 seções gravadas";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()),
              std::string("A lista de seções ") + l.Secao + " passa do número 999, o maior que sua numeração comporta");
  }

  TVozuSAT cheio;
  l.Encher(cheio.CFe(), 999);
  vero::rtl::TMemIniFile arquivo;
  arquivo.LoadFromText(cheio.GerarCFeIni());
  EXPECT_TRUE(arquivo.SectionExists(std::string(l.Secao) + "999"));
}

INSTANTIATE_TEST_SUITE_P(Listas, ListaLongaNoIni, ::testing::ValuesIn(kListasLongas),
                         [](const auto& info) { return std::string(info.param.Nome); });

TEST_F(VendaSAT, ConsultasDeSessaoRecarregamVendaECancelamento) {
  sat.EnviarDadosVenda(LerAmostra("enviardadosvenda/cfe.xml"));
  const int32_t sessaoVenda = sat.numeroSessao();
  const std::string venda = sat.CFe().infCFe.ID;
  sat.CFe().Clear();
  sat.ConsultarUltimaSessaoFiscal();
  EXPECT_EQ(sat.CFe().infCFe.ID, venda);

  sat.CancelarUltimaVenda();
  const std::string cancelamento = sat.CFeCanc().infCFe.ID;
  sat.CFeCanc().Clear();
  sat.CFe().Clear();
  sat.ConsultarUltimaSessaoFiscal();
  EXPECT_EQ(sat.CFeCanc().infCFe.ID, cancelamento);
  EXPECT_EQ(sat.CFe().infCFe.ID, "");
  sat.ConsultarNumeroSessao(sessaoVenda);
  EXPECT_EQ(sat.CFe().infCFe.ID, venda);
  ConfereAssinatura(sat.CFe().XMLOriginal);
}

// The answers as an event gives them: a sale without declaration gets the
// UTF-8 one, a cancellation is loaded as it came.
TEST_F(VendaSAT, DeclaracaoSoAcrescentadaAVenda) {
  const std::string amostra = LerAmostra("enviardadosvenda/cfe-autorizado.xml");
  const std::string semDeclaracao = amostra.substr(amostra.find("<CFe>"));
  sat.OnEnviarDadosVenda = [&](const std::string&, std::string& r) {
    r = std::to_string(sat.numeroSessao()) + "|06000|0000|ok|||" + vero::foundation::EncodeBase64(semDeclaracao);
  };
  sat.EnviarDadosVenda("<CFe/>");
  EXPECT_EQ(sat.CFe().XMLOriginal, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + semDeclaracao);
  EXPECT_EQ(sat.CFe().infCFe.ID, "35150708723218000186599000040190000215133408");

  const std::string canc = LerAmostra("cancelarultimavenda/cfecanc-autorizado.xml");
  const std::string cancSem = canc.substr(canc.find("<CFeCanc>"));
  sat.OnCancelarUltimaVenda = [&](const std::string&, std::string& r) {
    r = std::to_string(sat.numeroSessao()) + "|07000|0000|ok|||" + vero::foundation::EncodeBase64(cancSem);
  };
  sat.CancelarUltimaVenda("CFe1", "<CFeCanc/>");
  EXPECT_EQ(sat.CFeCanc().XMLOriginal, cancSem);
  EXPECT_EQ(sat.CFeCanc().infCFe.ID, "35150908723218000186599000040190000378585470");
}

TEST_F(VendaSAT, CFe2CFeCancCopiaOQueOPedidoLeva) {
  sat.CFe().SetAsXMLString(LerAmostra("enviardadosvenda/cfe-autorizado.xml"));
  sat.CFe().Dest.CNPJCPF = "12345678909";
  sat.CFe2CFeCanc();
  const auto& c = sat.CFeCanc();
  EXPECT_EQ(c.infCFe.chCanc, "CFe35150708723218000186599000040190000215133408");
  EXPECT_DOUBLE_EQ(c.infCFe.versao, 0.06);
  EXPECT_DOUBLE_EQ(c.infCFe.DataHora, sat.CFe().ide.DataHora);
  EXPECT_EQ(c.ide.CNPJ, "16716114000172");
  EXPECT_EQ(c.ide.numeroCaixa, 2);
  EXPECT_EQ(c.Dest.CNPJCPF, "12345678909");
  // A cancellation holding signature values writes them only in full.
  auto& assinada = sat.CFeCanc();
  assinada.Signature.DigestValue = "ZHY=";
  assinada.Signature.SignatureValue = "c2ln";
  assinada.Signature.X509Certificate = "Y2VydA==";
  EXPECT_EQ(assinada.GerarXML(true).find("Signature"), std::string::npos);
  EXPECT_NE(assinada.GerarXML(false).find("<Signature xmlns="), std::string::npos);
  // With nothing but the cancelled key, the file is named after its digits.
  EXPECT_EQ(fs::path(sat.CalcCFeCancNomeArq("")).filename().string(),
            "ADC35150708723218000186599000040190000215133408.xml");
}

TEST_F(VendaSAT, CFeSemItensNemPagamentosNoIni) {
  sat.InicializaCFe();
  const std::string ini = sat.GerarCFeIni();
  EXPECT_EQ(ini.find("[Produto"), std::string::npos);
  EXPECT_EQ(ini.find("[ICMS"), std::string::npos);
  EXPECT_EQ(ini.find("[pag"), std::string::npos);
  EXPECT_NE(ini.find("[Entrega]"), std::string::npos);
}

}  // namespace
}  // namespace vero::documents::sat
