// The BP-e writer: a whole ticket, its processed form and each ICMS
// situation judged by xmllint against the published 1.00 package; the key;
// the ICMS groups by situation; the field rules of the layout (decimals,
// dates, padded numbers, optional groups left out); the TM variant; the
// IBS/CBS groups.

#include <gtest/gtest.h>

#include <string>

#include "documents/bpe/BPeClass.h"
#include "documents/bpe/BPeXmlWriter.h"
#include "documents/tests/bpe/BilheteDeTeste.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuUtilStrings.h"
#include "documents/tests/core_dfe/FusoDoEstado.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::bpe {
namespace {

using vero::rtl::Currency;
using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;

const std::string kPacote =
    std::string(VERO_TESTDATA_DIR) + "/xsd-bpe/nfephp-org+sped-bpe/schemes/PL_BPe_100b/";

using vero::documents::testes::FusoDoEstado;

Currency M(double v) { return Currency::FromDouble(v); }

// A road ticket of São Paulo with every group of the ticket filled.
void Preencher(TBPe& b) { PreencherBilheteDeTeste(b); }

// What a signed ticket carries; the values are only to be well formed.
void Assinar(TBPe& b) {
  b.signature.DigestValue = "3q2+7w==";
  b.signature.SignatureValue = "3q2+7w==";
  b.signature.X509Certificate = "3q2+7w==";
}

std::string Alertas(const TBPeXmlWriter& w) {
  std::string r;
  for (int i = 0; i < w.ListaDeAlertas().Count(); ++i) r += w.ListaDeAlertas().Strings(i) + "\n";
  return r;
}

bool TemAlerta(const TBPeXmlWriter& w, const std::string& trecho) {
  return Alertas(w).find(trecho) != std::string::npos;
}

std::string Escrever(TBPeXmlWriter& w) {
  w.GerarXml();
  return w.Document().SaveToXml();
}

// The ticket signed and with its QR text, as the ticket list sends it.
std::string Completo(TBPe& b, TBPeXmlWriter& w) {
  Escrever(w);
  b.infBPeSupl.qrCodBPe = "https://bpe.fazenda.sp.gov.br/BPe/qrcode?chBPe=" + w.ChaveBPe + "&tpAmb=1";
  Assinar(b);
  return Escrever(w);
}

vero::testsupport::TToolResult Validar(const vero::testsupport::TToolSandbox& caixa, const std::string& xml,
                                       const std::string& esquema) {
  caixa.Write("doc.xml", xml);
  return caixa.Run("xmllint --nonet --noout --schema '" + kPacote + esquema + "' doc.xml 2>&1");
}

// ---- schema ----

TEST(BPeXmlWriterEsquema, BilheteCompletoPassaNoPacote100b) {
  FusoDoEstado fuso;
  vero::testsupport::TToolSandbox caixa("bpe-xsd");
  TBPe b;
  Preencher(b);
  TBPeXmlWriter w(b);
  w.IdCSRT = 1;
  w.CSRT = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";
  const std::string xml = Completo(b, w);
  EXPECT_EQ(w.ListaDeAlertas().Count(), 0) << Alertas(w);
  auto r = Validar(caixa, xml, "bpe_v1.00.xsd");
  EXPECT_EQ(r.exitCode, 0) << r.output << "\n" << xml;

  b.procBPe.tpAmb = TVozuTipoAmbiente::taProducao;
  b.procBPe.verAplic = "SP-BPe-1";
  b.procBPe.chDFe = w.ChaveBPe;
  b.procBPe.dhRecbto = EncodeDateTime(2024, 1, 15, 10, 31, 0, 0);
  b.procBPe.nProt = "135240000000001";
  b.procBPe.digVal = "3q2+7w==";
  b.procBPe.cStat = 100;
  b.procBPe.xMotivo = "Autorizado o uso do BP-e";
  // The writer names the wrapper "BPeProc"; the package's wrapper is
  // "bpeProc", so the content is judged under that name.
  std::string proc = Escrever(w);
  ASSERT_EQ(proc.rfind("<BPeProc ", 0), 0u) << proc;
  ASSERT_NE(proc.find("</BPeProc>"), std::string::npos);
  proc.replace(proc.find("</BPeProc>"), 10, "</bpeProc>");
  proc.replace(0, 8, "<bpeProc");
  r = Validar(caixa, proc, "procBPe_v1.00.xsd");
  EXPECT_EQ(r.exitCode, 0) << r.output << "\n" << proc;
}

// The package takes the card's number of instalments as three digits.
TEST(BPeXmlWriterEsquema, ParcelasDoCartaoComTresDigitos) {
  FusoDoEstado fuso;
  vero::testsupport::TToolSandbox caixa("bpe-xsd");
  const struct {
    int parcelas;
    const char* texto;
  } casos[] = {{1, "<nParcelas>001</nParcelas>"}, {12, "<nParcelas>012</nParcelas>"},
               {999, "<nParcelas>999</nParcelas>"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.parcelas);
    TBPe b;
    Preencher(b);
    b.pag.Items(0)->nParcelas = c.parcelas;
    TBPeXmlWriter w(b);
    const std::string xml = Completo(b, w);
    EXPECT_NE(xml.find(c.texto), std::string::npos) << xml;
    EXPECT_EQ(w.ListaDeAlertas().Count(), 0) << Alertas(w);
    auto r = Validar(caixa, xml, "bpe_v1.00.xsd");
    EXPECT_EQ(r.exitCode, 0) << r.output;
  }
}

TEST(BPeXmlWriterEsquema, CadaSituacaoDoICMSPassaNoPacote100b) {
  FusoDoEstado fuso;
  vero::testsupport::TToolSandbox caixa("bpe-icms");
  for (TCSTIcms cst : {TCSTIcms::cst00, TCSTIcms::cst20, TCSTIcms::cst40, TCSTIcms::cst41, TCSTIcms::cst51,
                       TCSTIcms::cst90, TCSTIcms::cstSN}) {
    SCOPED_TRACE(static_cast<int>(cst));
    TBPe b;
    Preencher(b);
    b.imp.ICMS.CST = cst;
    b.imp.ICMS.pRedBC = M(10);
    // The package predates the exemption rows (vICMSDeson, cBenef): they
    // are checked by the situation table below.
    b.imp.ICMS.cBenef = "SP123456AB";
    b.imp.ICMSUFFim.vBCUFFim = M(150.5);
    b.imp.ICMSUFFim.pICMSUFFim = M(20);
    TBPeXmlWriter w(b);
    const std::string xml = Completo(b, w);
    auto r = Validar(caixa, xml, "bpe_v1.00.xsd");
    EXPECT_EQ(r.exitCode, 0) << r.output << "\n" << xml;
  }
}

// ---- key ----

TEST(BPeXmlWriterChave, ChaveComDigitoGuardadaNoBilhete) {
  FusoDoEstado fuso;
  TBPe b;
  Preencher(b);
  b.ide.cDV = 7;
  TBPeXmlWriter w(b);
  const std::string xml = Escrever(w);
  EXPECT_EQ(w.ChaveBPe, "35240111222333000181630010000001231102030402");
  EXPECT_EQ(b.infBPe.Id, "BPe35240111222333000181630010000001231102030402");
  EXPECT_EQ(b.ide.cDV, 2);
  EXPECT_NE(xml.find("<infBPe Id=\"BPe35240111222333000181630010000001231102030402\" versao=\"1.00\">"),
            std::string::npos) << xml;
  EXPECT_NE(xml.find("<cDV>2</cDV>"), std::string::npos);

  // The CNPJ enters the key by its digits; a short one is padded.
  b.emit.CNPJ = "11.222.333/0001-81";
  Escrever(w);
  EXPECT_EQ(w.ChaveBPe, "35240111222333000181630010000001231102030402");
  b.emit.CNPJ = "1234";
  Escrever(w);
  EXPECT_EQ(w.ChaveBPe.substr(6, 14), "00000000001234");
}

TEST(BPeXmlWriterChave, CodigoZeroSorteadoEGuardado) {
  FusoDoEstado fuso;
  TBPe b;
  Preencher(b);
  b.ide.cBP = 0;
  TBPeXmlWriter w(b);
  const std::string xml = Escrever(w);
  ASSERT_EQ(w.ChaveBPe.size(), 44u);
  EXPECT_NE(b.ide.cBP, 0);
  EXPECT_EQ(w.ChaveBPe.substr(35, 8), vero::foundation::Poem_Zeros(std::to_string(b.ide.cBP), 8));
  EXPECT_EQ(b.ide.cDV, w.ChaveBPe[43] - '0');
  EXPECT_NE(xml.find("<cBP>" + w.ChaveBPe.substr(35, 8) + "</cBP>"), std::string::npos);
}

// ---- ICMS by situation ----

struct CasoICMS {
  TCSTIcms cst;
  bool viagem;
  double deson;
  const char* esperado;
};

TEST(BPeXmlWriterICMS, GrupoPorSituacao) {
  const CasoICMS casos[] = {
      {TCSTIcms::cst00, false, 0, "<ICMS><ICMS00><CST>00</CST><vBC>100.00</vBC><pICMS>12.00</pICMS><vICMS>12.00</vICMS></ICMS00></ICMS>"},
      {TCSTIcms::cst20, false, 0, "<ICMS><ICMS20><CST>20</CST><pRedBC>10.00</pRedBC><vBC>100.00</vBC><pICMS>12.00</pICMS><vICMS>12.00</vICMS></ICMS20></ICMS>"},
      {TCSTIcms::cst20, false, 0.0001, "<ICMS><ICMS20><CST>20</CST><pRedBC>10.00</pRedBC><vBC>100.00</vBC><pICMS>12.00</pICMS><vICMS>12.00</vICMS><vICMSDeson>0.00</vICMSDeson><cBenef>SP123456AB</cBenef></ICMS20></ICMS>"},
      {TCSTIcms::cst40, false, 2, "<ICMS><ICMS45><CST>40</CST><vICMSDeson>2.00</vICMSDeson><cBenef>SP123456AB</cBenef></ICMS45></ICMS>"},
      {TCSTIcms::cst41, false, 0, "<ICMS><ICMS45><CST>41</CST></ICMS45></ICMS>"},
      {TCSTIcms::cst51, false, 0, "<ICMS><ICMS45><CST>51</CST></ICMS45></ICMS>"},
      {TCSTIcms::cst90, false, 0, "<ICMS><ICMS90><CST>90</CST><pRedBC>10.00</pRedBC><vBC>100.00</vBC><pICMS>12.00</pICMS><vICMS>12.00</vICMS><vCred>1.00</vCred></ICMS90></ICMS>"},
      {TCSTIcms::cstSN, false, 0, "<ICMS><ICMSSN><CST>90</CST><indSN>1</indSN></ICMSSN></ICMS>"},
      {TCSTIcms::cstSN, true, 0, "<ICMS><ICMSSN><CST>SN</CST><indSN>1</indSN></ICMSSN><infAdFisco>NOTA</infAdFisco></ICMS>"},
      {TCSTIcms::cst00, true, 0, "<ICMS><ICMS00><CST>00</CST><vBC>100.00</vBC><pICMS>12.00</pICMS><vICMS>12.00</vICMS></ICMS00><infAdFisco>NOTA</infAdFisco></ICMS>"},
  };
  for (const CasoICMS& c : casos) {
    SCOPED_TRACE(c.esperado);
    TBPe b;
    TImp imp;
    imp.ICMS.CST = c.cst;
    imp.ICMS.vBC = M(100);
    imp.ICMS.pICMS = M(12);
    imp.ICMS.vICMS = M(12);
    imp.ICMS.pRedBC = M(10);
    imp.ICMS.vCred = M(1);
    imp.ICMS.vICMSDeson = M(c.deson);
    imp.ICMS.cBenef = "SP123456AB";
    imp.ICMS.vBCOutraUF = M(99);
    imp.infAdFisco = "NOTA";
    TBPeXmlWriter w(b);
    w.Document().SetRoot(w.GerarICMS(imp, c.viagem));
    const std::string xml = w.Document().SaveToXml();
    EXPECT_NE(xml.find(c.esperado), std::string::npos) << xml;
  }
}

TEST(BPeXmlWriterICMS, ImpDoBilheteDeixaDeForaOsZerosOpcionais) {
  TBPe b;
  b.imp.ICMSUFFim.pICMSUFFim = M(18);
  TBPeXmlWriter w(b);
  w.Document().SetRoot(w.GerarImp(b.imp, false));
  std::string xml = w.Document().SaveToXml();
  EXPECT_NE(xml.find("<imp><ICMS><ICMS00><CST>00</CST><vBC>0.00</vBC><pICMS>0.00</pICMS><vICMS>0.00</vICMS></ICMS00></ICMS></imp>"),
            std::string::npos) << xml;

  b.imp.ICMSUFFim.vBCUFFim = M(100);
  b.imp.ICMSUFFim.pICMSInterPart = M(40);
  b.imp.vTotDFe = 7;
  w.Document().SetRoot(w.GerarImp(b.imp, false));
  xml = w.Document().SaveToXml();
  EXPECT_NE(xml.find("<ICMSUFFim><vBCUFFim>100.00</vBCUFFim><pFCPUFFim>0.00</pFCPUFFim><pICMSUFFim>18.00</pICMSUFFim>"
                     "<pICMSInter>0.00</pICMSInter><vFCPUFFim>0.00</vFCPUFFim><vICMSUFFim>0.00</vICMSUFFim>"
                     "<vICMSUFIni>0.00</vICMSUFIni></ICMSUFFim><vTotDFe>7.00</vTotDFe></imp>"),
            std::string::npos) << xml;
}

// ---- field rules ----

struct CasoCampo {
  const char* nome;
  void (*montar)(TBPe&);
  // A fragment the XML holds, one it must not hold, and an alert.
  const char* tem;
  const char* naoTem;
  const char* alerta;
};

const CasoCampo kCampos[] = {
    // 0 is what a trip without a seat reads as: nothing is added.
    {"poltrona 0", [](TBPe& b) { b.infViagem.Items(0)->poltrona = 0; }, "<prefixo>12345</prefixo><plataforma>5</plataforma>",
     "<poltrona>", nullptr},
    {"poltrona 12", [](TBPe&) {}, "<prefixo>12345</prefixo><poltrona>12</poltrona><plataforma>5</plataforma>", nullptr,
     nullptr},
    {"CEP zero em nenhum endereco",
     [](TBPe& b) {
       b.emit.enderEmit.CEP = 0;
       b.comp.enderComp.CEP = 0;
       b.agencia.enderAgencia.CEP = 0;
     },
     "<xMun>SAO PAULO</xMun><UF>SP</UF>", "<CEP>", nullptr},
    {"comprador sem IE", [](TBPe& b) { b.comp.IE.clear(); }, "<CPF>11144477735</CPF><enderComp>", nullptr, nullptr},
    {"sem IM nem CNAE",
     [](TBPe& b) {
       b.emit.IM.clear();
       b.emit.CNAE.clear();
     },
     "<xFant>EXEMPLO</xFant><CRT>3</CRT>", "<IM>", nullptr},
    {"IM sem CNAE", [](TBPe& b) { b.emit.CNAE.clear(); }, "<IM>12345</IM><CNAE></CNAE><CRT>3</CRT>", nullptr,
     "ID:#25/CNAE(Classificação Nacional de Atividades Econômicas) - Nenhum valor informado"},
    {"poltrona 1234", [](TBPe& b) { b.infViagem.Items(0)->poltrona = 1234; }, "<poltrona>1234</poltrona>", nullptr,
     "ID:#109/poltrona(Numero da Poltrona / Assento / Cabine) - Tamanho maior que o máximo permitido [1234]"},
    {"CEP e cBP com zeros", [](TBPe& b) { b.ide.cBP = 4711; }, "<cBP>00004711</cBP>", nullptr, nullptr},
    {"CEP de oito digitos", [](TBPe&) {}, "<CEP>01310100</CEP>", nullptr, nullptr},
    {"mod com dois digitos", [](TBPe&) {}, "<mod>63</mod>", nullptr, nullptr},
    {"IE pelos digitos", [](TBPe&) {}, "<IE>111222333444</IE>", nullptr, nullptr},
    {"IE isento", [](TBPe&) {}, "<IE>ISENTO</IE>", nullptr, nullptr},
    {"fone pelos digitos", [](TBPe&) {}, "<fone>1133334444</fone>", nullptr, nullptr},
    {"data de nascimento", [](TBPe&) {}, "<dNasc>1990-05-20</dNasc>", nullptr, nullptr},
    {"data e hora com fuso", [](TBPe&) {}, "<dhEmi>2024-01-15T10:30:00-03:00</dhEmi>", nullptr, nullptr},
    {"conexao com data zero",
     [](TBPe& b) { b.infViagem.Items(0)->dhConexao = 0; },
     "<dhConexao>1899-12-30T00:00:00", nullptr, nullptr},
    {"validade zero", [](TBPe& b) { b.infPassagem.dhValidade = 0; }, "</dhEmb><infPassageiro>", "dhValidade",
     "ID:#89/dhValidade(Data e Hora de Validade) - Nenhum valor informado"},
    {"trecho inicial sem conexao",
     [](TBPe& b) { b.infViagem.Items(0)->tpTrecho = TTipoTrecho::ttTrechoInicial; },
     "<tpTrecho>2</tpTrecho><dhViagem>", "dhConexao", nullptr},
    {"desconto e troco zero", [](TBPe&) {}, "<vDesconto>0.00</vDesconto><vPgto>150.50</vPgto><vTroco>0.00</vTroco><Comp>",
     "tpDesconto", nullptr},
    {"passageiro sem nome",
     [](TBPe& b) { b.infPassagem.infPassageiro.xNome.clear(); }, nullptr, "infPassageiro", nullptr},
    {"sem veiculo transportado", [](TBPe&) {}, nullptr, "infTravessia", nullptr},
    {"motocicleta na travessia",
     [](TBPe& b) { b.infViagem.Items(0)->infTravessia.tpVeiculo = TTipoVeiculo::tvMotocicleta; },
     "<infTravessia><tpVeiculo>01</tpVeiculo><sitVeiculo>1</sitVeiculo></infTravessia>", nullptr, nullptr},
    {"sem viagens", [](TBPe& b) { b.infViagem.Clear(); }, nullptr, "<infViagem>",
     "ID:#99/infViagem(Informações da Viagem) - Número de ocorrências menor que o mínimo permitido - Mínimo 1"},
    {"pICMS 100", [](TBPe& b) { b.imp.ICMS.pICMS = M(100); }, "<pICMS>100.00</pICMS>", nullptr, nullptr},
    {"pICMS 1000", [](TBPe& b) { b.imp.ICMS.pICMS = M(1000); }, "<pICMS>1000.00</pICMS>", nullptr,
     "ID:#130/pICMS(Alíquota do imposto) - Tamanho maior que o máximo permitido"},
    {"cartao sem operadora nem integracao",
     [](TBPe& b) {
       b.pag.Items(0)->CNPJ.clear();
       b.pag.Items(0)->tpIntegra = TtpIntegra::tiNaoInformado;
     },
     "<tPag>03</tPag><vPag>150.50</vPag></pag>", "<card>", nullptr},
    {"dinheiro com CNPJ", [](TBPe& b) { b.pag.Items(0)->tPag = TFormaPagamento::fpDinheiro; }, "<tPag>01</tPag>",
     "<card>", nullptr},
    {"onze pagamentos",
     [](TBPe& b) {
       for (int i = 0; i < 10; ++i) b.pag.New()->vPag = M(1);
     },
     nullptr, nullptr, "ID:#160/pag() - Número de ocorrências maior que o máximo permitido - Máximo 10"},
    {"pagamento vinculado",
     [](TBPe& b) {
       TpgtoCollectionItem* p = b.pgtoVinc.pgto.New();
       p->nPag = 1;
       p->tpMeioPgto = "17";
       p->CNPJReceb = "11222333000181";
       p->CNPJBasePSP = "11222333";
     },
     "<pgtoVinc><pgto nPag=\"1\" idTransacao=\"\"><tpMeioPgto>17</tpMeioPgto><CNPJReceb>11222333000181</CNPJReceb>"
     "<CNPJBasePSP>11222333</CNPJBasePSP></pgto></pgtoVinc>",
     nullptr, nullptr},
    {"sem pagamento vinculado", [](TBPe&) {}, nullptr, "pgtoVinc", nullptr},
    {"homologacao", [](TBPe& b) { b.ide.tpAmb = TVozuTipoAmbiente::taHomologacao; },
     "<comp><xNome>BP-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL</xNome>", "JOAO DA SILVA", nullptr},
    {"comprador do Brasil", [](TBPe&) {}, "<CPF>11144477735</CPF>", "idEstrangeiro", nullptr},
    {"pais zero", [](TBPe& b) { b.comp.enderComp.cPais = 0; }, "<UF>SP</UF><xPais>BRASIL</xPais>", nullptr,
     "ID:#60/cPais(Código do País) - Conteúdo inválido"},
    {"comprador estrangeiro", [](TBPe& b) { b.comp.enderComp.cPais = 1600; }, "<comp><xNome>JOAO DA SILVA</xNome><idEstrangeiro></idEstrangeiro><IE>",
     "<comp><xNome>JOAO DA SILVA</xNome><CPF>", "ID:#49/idEstrangeiro(Indicador de Comprador Estrangeiro) - Nenhum valor informado"},
    {"compra governamental sem redutor", [](TBPe& b) { b.ide.gCompraGov.tpEnteGov = TtpEnteGov::tcgUniao; },
     nullptr, "gCompraGov", nullptr},
    {"compra governamental",
     [](TBPe& b) {
       b.ide.gCompraGov.tpEnteGov = TtpEnteGov::tcgUniao;
       b.ide.gCompraGov.pRedutor = 2.5;
       b.ide.gCompraGov.tpOperGov = TtpOperGov::togFornecimento;
     },
     "<cMunFim>3304557</cMunFim><gCompraGov><tpEnteGov>1</tpEnteGov><pRedutor>2.5000</pRedutor><tpOperGov>1</tpOperGov></gCompraGov></ide>",
     nullptr, nullptr},
    {"contingencia",
     [](TBPe& b) { b.ide.xJust = "SEM CONEXAO COM A INTERNET"; },
     "<cMunFim>3304557</cMunFim><dhCont>1899-12-30T00:00:00", nullptr, nullptr},
    {"modal sem codigo", [](TBPe& b) { b.ide.modal = TModalBPe::moAereo; }, "<modal></modal>", nullptr,
     "ID:#12/modal(Modal do BP-e) - Nenhum valor informado"},
    {"sem agencia nem substituicao", [](TBPe& b) { b.agencia.xNome.clear(); }, nullptr, "<agencia>", nullptr},
    {"sem informacoes adicionais", [](TBPe& b) { b.infAdic.infCpl = "   "; }, nullptr, "<infAdic>", nullptr},
};

TEST(BPeXmlWriterCampos, RegrasDosCampos) {
  FusoDoEstado fuso;
  for (const CasoCampo& c : kCampos) {
    SCOPED_TRACE(c.nome);
    TBPe b;
    Preencher(b);
    c.montar(b);
    TBPeXmlWriter w(b);
    const std::string xml = Escrever(w);
    if (c.tem != nullptr) {
      EXPECT_NE(xml.find(c.tem), std::string::npos) << xml;
    }
    if (c.naoTem != nullptr) {
      EXPECT_EQ(xml.find(c.naoTem), std::string::npos) << xml;
    }
    if (c.alerta != nullptr) {
      EXPECT_TRUE(TemAlerta(w, c.alerta)) << Alertas(w);
    } else {
      EXPECT_EQ(w.ListaDeAlertas().Count(), 0) << Alertas(w);
    }
  }
}

TEST(BPeXmlWriterCampos, NumeroDoEnderecoAjustadoATresDigitos) {
  TBPe b;
  Preencher(b);
  b.comp.enderComp.nro = "5";
  TBPeXmlWriter w(b);
  w.Opcoes().AjustarTagNro = true;
  const std::string xml = Escrever(w);
  EXPECT_NE(xml.find("<nro>005</nro>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<nro>100</nro>"), std::string::npos) << xml;
}

TEST(BPeXmlWriterCampos, TextoDoQRCodeEmCDATAComOsMarcadoresNoTamanho) {
  TBPe b;
  Preencher(b);
  TBPeXmlWriter w(b);
  b.infBPeSupl.qrCodBPe = std::string(38, 'q');
  std::string xml = Escrever(w);
  EXPECT_NE(xml.find("<infBPeSupl><qrCodBPe><![CDATA[" + std::string(38, 'q') + "]]></qrCodBPe></infBPeSupl>"),
            std::string::npos) << xml;
  EXPECT_FALSE(TemAlerta(w, "qrCodBPe")) << Alertas(w);
  b.infBPeSupl.qrCodBPe = std::string(37, 'q');
  Escrever(w);
  EXPECT_TRUE(TemAlerta(w, "ID:#318/qrCodBPe(Texto do QR-Code para consulta) - Tamanho menor que o mínimo permitido"))
      << Alertas(w);
  b.infBPeSupl.qrCodBPe.clear();
  xml = Escrever(w);
  EXPECT_EQ(xml.find("infBPeSupl"), std::string::npos);
}

TEST(BPeXmlWriterCampos, AssinaturaSoParaBilheteAssinadoEProtocoloNoBPeProc) {
  FusoDoEstado fuso;
  TBPe b;
  Preencher(b);
  TBPeXmlWriter w(b);
  std::string xml = Escrever(w);
  EXPECT_EQ(xml.find("Signature"), std::string::npos);
  EXPECT_EQ(xml.find("BPeProc"), std::string::npos);
  EXPECT_NE(xml.find("<BPe xmlns=\"http://www.portalfiscal.inf.br/bpe\"><infBPe"), std::string::npos) << xml;

  Assinar(b);
  b.procBPe.nProt = "135240000000001";
  b.procBPe.chDFe = "35240111222333000181630010000001231102030402";
  b.procBPe.dhRecbto = EncodeDateTime(2024, 1, 15, 10, 31, 0, 0);
  b.procBPe.cStat = 100;
  xml = Escrever(w);
  EXPECT_EQ(b.signature.URI, "#BPe35240111222333000181630010000001231102030402");
  EXPECT_NE(xml.find("<BPeProc xmlns=\"http://www.portalfiscal.inf.br/bpe\" versao=\"1.00\"><BPe"), std::string::npos)
      << xml;
  EXPECT_NE(xml.find("URI=\"#BPe35240111222333000181630010000001231102030402\""), std::string::npos);
  EXPECT_NE(xml.find("</BPe><protBPe versao=\"1.00\"><infProt><tpAmb>1</tpAmb><verAplic></verAplic>"
                     "<chBPe>35240111222333000181630010000001231102030402</chBPe>"
                     "<dhRecbto>2024-01-15T10:31:00-03:00</dhRecbto><nProt>135240000000001</nProt><digVal></digVal>"
                     "<cStat>100</cStat><xMotivo></xMotivo></infProt></protBPe></BPeProc>"),
            std::string::npos) << xml;
}

TEST(BPeXmlWriterCampos, CodigoDeSegurancaDoResponsavelTecnico) {
  TBPe b;
  Preencher(b);
  TBPeXmlWriter w(b);
  std::string xml = Escrever(w);
  EXPECT_EQ(xml.find("idCSRT"), std::string::npos);
  w.IdCSRT = 5;
  w.CSRT = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";
  xml = Escrever(w);
  const size_t i = xml.find("<idCSRT>005</idCSRT><hashCSRT>");
  ASSERT_NE(i, std::string::npos) << xml;
  const size_t inicio = i + std::string("<idCSRT>005</idCSRT><hashCSRT>").size();
  EXPECT_EQ(xml.find("</hashCSRT>", inicio) - inicio, 28u) << xml;
}

// ---- BP-e TM ----

void PreencherTM(TBPe& b) {
  Preencher(b);
  b.ide.tpBPe = TTipoBPe::tbBPeTM;
  b.ide.dCompet = EncodeDate(2024, 1, 15);
  b.ide.CFOP = 5357;
  TdetBPeTMCollectionItem* v = b.detBPeTM.New();
  v->idEqpCont = 7;
  v->UFIniViagem = "SP";
  v->UFFimViagem = "SP";
  TdetCollectionItem* d = v->det.New();
  d->cMunIni = 3550308;
  d->cMunFim = 3550308;
  d->qPass = "10";
  d->vBP = M(44);
  d->imp.ICMS.CST = TCSTIcms::cstSN;
  d->Comp.New()->xNome = "TARIFA";
  d->Comp.Items(0)->qComp = 3;
  b.total.qPass = 10;
  b.total.vBP = M(44);
}

TEST(BPeXmlWriterTM, VeiculosViagensETotais) {
  FusoDoEstado fuso;
  TBPe b;
  PreencherTM(b);
  TBPeXmlWriter w(b);
  std::string xml = Escrever(w);
  EXPECT_EQ(xml.rfind("<BPeTM xmlns=\"http://www.portalfiscal.inf.br/bpe\">", 0), 0u) << xml;
  EXPECT_NE(xml.find("<dhEmi>2024-01-15T10:30:00-03:00</dhEmi><dCompet>2024-01-15</dCompet><tpEmis>1</tpEmis>"
                     "<verProc>Vero 1.0</verProc><tpBPe>4</tpBPe><CFOP>5357</CFOP></ide>"),
            std::string::npos) << xml;
  EXPECT_NE(xml.find("<detBPeTM idEqpCont=\"7\"><UFIniViagem>SP</UFIniViagem><UFFimViagem>SP</UFFimViagem>"
                     "<det><cMunIni>3550308</cMunIni><cMunFim>3550308</cMunFim><qPass>10</qPass><vBP>44.00</vBP>"
                     "<imp><ICMS><ICMSSN><CST>SN</CST><indSN>1</indSN></ICMSSN></ICMS></imp>"
                     "<Comp><xNome>TARIFA</xNome><qComp>00003</qComp></Comp></det></detBPeTM>"
                     "<total><qPass>10</qPass><vBP>44.00</vBP><ICMSTot><vBC>0.00</vBC><vICMS>0.00</vICMS></ICMSTot></total>"),
            std::string::npos) << xml;
  for (const char* fora : {"indPres", "UFIni>", "infPassagem", "<imp><ICMS><ICMS00", "<pag>", "IBSCBSTot"})
    EXPECT_EQ(xml.find(fora), std::string::npos) << fora;
  EXPECT_EQ(w.ListaDeAlertas().Count(), 0) << Alertas(w);

  // One counter writes both; a trip without components and a ticket
  // without vehicles are alerted.
  b.detBPeTM.Items(0)->idEqpCont = 0;
  b.detBPeTM.Items(0)->det.Items(0)->nContInicio = "100";
  b.detBPeTM.Items(0)->det.Items(0)->Comp.Clear();
  xml = Escrever(w);
  EXPECT_NE(xml.find("<detBPeTM><UFIniViagem>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<nContInicio>100</nContInicio><nContFim></nContFim>"), std::string::npos) << xml;
  EXPECT_TRUE(TemAlerta(w, "ID:#53/nContFim(Contador fim da viagem) - Nenhum valor informado")) << Alertas(w);
  EXPECT_TRUE(TemAlerta(w, "ID:#122/Comp(Componente do Valor do Bilhete) - Número de ocorrências menor que o mínimo "
                           "permitido - Mínimo 1")) << Alertas(w);
  b.detBPeTM.Clear();
  xml = Escrever(w);
  EXPECT_NE(xml.find("</emit><total>"), std::string::npos) << xml;
  EXPECT_TRUE(TemAlerta(w, "ID:#42/detBPeTM() - Número de ocorrências menor que o mínimo permitido - Mínimo 1"))
      << Alertas(w);
}

// ---- IBS/CBS ----

struct CasoIBSCBS {
  const char* nome;
  void (*montar)(TBPe&);
  const char* tem;
  const char* naoTem;
  const char* alerta;
};

const CasoIBSCBS kIBSCBS[] = {
    {"sem classificacao", [](TBPe& b) { b.imp.IBSCBS.CST = TCSTIBSCBS::cst000; }, nullptr, "IBSCBS", nullptr},
    {"410 sem gIBSCBS",
     [](TBPe& b) {
       b.imp.IBSCBS.CST = TCSTIBSCBS::cst410;
       b.imp.IBSCBS.cClassTrib = "410001";
       b.imp.IBSCBS.indDoacao = TIndicadorEx::tieNao;
     },
     "<IBSCBS><CST>410</CST><cClassTrib>410001</cClassTrib></IBSCBS>", nullptr, nullptr},
    {"222 com gIBSCBS e doacao",
     [](TBPe& b) {
       b.imp.IBSCBS.CST = TCSTIBSCBS::cst222;
       b.imp.IBSCBS.cClassTrib = "222001";
       b.imp.IBSCBS.indDoacao = TIndicadorEx::tieSim;
       b.imp.IBSCBS.gIBSCBS.vBC = 100;
       b.imp.IBSCBS.gIBSCBS.gIBSUF.pIBSUF = 0.1;
       b.imp.IBSCBS.gIBSCBS.gIBSUF.vIBSUF = 0.1;
     },
     "<IBSCBS><CST>222</CST><cClassTrib>222001</cClassTrib><indDoacao>1</indDoacao><gIBSCBS><vBC>100.00</vBC>"
     "<gIBSUF><pIBSUF>0.1000</pIBSUF><vIBSUF>0.10</vIBSUF></gIBSUF><gIBSMun><pIBSMun>0.0000</pIBSMun>"
     "<vIBSMun>0.00</vIBSMun></gIBSMun><vIBS>0.00</vIBS><gCBS><pCBS>0.0000</pCBS><vCBS>0.00</vCBS></gCBS></gIBSCBS></IBSCBS>",
     nullptr, nullptr},
    {"redutor governamental em todos",
     [](TBPe& b) {
       b.ide.gCompraGov.pRedutor = 10;
       b.ide.gCompraGov.tpEnteGov = TtpEnteGov::tcgMunicipios;
       b.ide.gCompraGov.tpOperGov = TtpOperGov::togFornecimento;
       b.imp.IBSCBS.CST = TCSTIBSCBS::cst000;
       b.imp.IBSCBS.cClassTrib = "000001";
       b.imp.IBSCBS.gIBSCBS.gCBS.gRed.pRedAliq = 10;
       b.imp.IBSCBS.gIBSCBS.gCBS.gRed.pAliqEfet = 0.81;
     },
     "<gIBSMun><pIBSMun>0.0000</pIBSMun><gRed><pRedAliq>0.0000</pRedAliq><pAliqEfet>0.00</pAliqEfet></gRed>"
     "<vIBSMun>0.00</vIBSMun></gIBSMun><vIBS>0.00</vIBS><gCBS><pCBS>0.0000</pCBS><gRed><pRedAliq>10.0000</pRedAliq>"
     "<pAliqEfet>0.81</pAliqEfet></gRed><vCBS>0.00</vCBS></gCBS>",
     nullptr, nullptr},
    {"estorno acima do limite",
     [](TBPe& b) {
       b.imp.IBSCBS.CST = TCSTIBSCBS::cst410;
       b.imp.IBSCBS.cClassTrib = "410001";
       b.imp.IBSCBS.gEstornoCred.vIBSEstCred = 100000;
     },
     "<gEstornoCred><vIBSEstCred>100000.00</vIBSEstCred><vCBSEstCred>0.00</vCBSEstCred></gEstornoCred></IBSCBS>",
     nullptr, "ID:#1/vIBSEstCred(Valor do IBS a ser estornado) - Tamanho maior que o máximo permitido"},
};

TEST(BPeXmlWriterIBSCBS, GruposPorSituacao) {
  FusoDoEstado fuso;
  for (const CasoIBSCBS& c : kIBSCBS) {
    SCOPED_TRACE(c.nome);
    TBPe b;
    Preencher(b);
    c.montar(b);
    TBPeXmlWriter w(b);
    const std::string xml = Escrever(w);
    if (c.tem != nullptr) {
      EXPECT_NE(xml.find(c.tem), std::string::npos) << xml;
    }
    if (c.naoTem != nullptr) {
      EXPECT_EQ(xml.find(c.naoTem), std::string::npos) << xml;
    }
    if (c.alerta != nullptr) {
      EXPECT_TRUE(TemAlerta(w, c.alerta)) << Alertas(w);
    } else {
      EXPECT_EQ(w.ListaDeAlertas().Count(), 0) << Alertas(w);
    }
  }
}

TEST(BPeXmlWriterIBSCBS, TotaisDoTMSoComGrupoDeViagem) {
  FusoDoEstado fuso;
  TBPe b;
  PreencherTM(b);
  TIBSCBS& g = b.detBPeTM.Items(0)->det.Items(0)->imp.IBSCBS;
  g.CST = TCSTIBSCBS::cst222;
  g.cClassTrib = "222001";
  b.total.IBSCBSTot.vBCIBSCBS = 44;
  TBPeXmlWriter w(b);
  w.ModeloDF = TModeloBPe::moBPeTM;
  std::string xml = Escrever(w);
  // 222 carries no gIBSCBS in the TM model.
  EXPECT_NE(xml.find("</ICMS><IBSCBS><CST>222</CST><cClassTrib>222001</cClassTrib></IBSCBS></imp>"), std::string::npos)
      << xml;
  EXPECT_NE(xml.find("</ICMSTot><IBSCBSTot><vBCIBSCBS>44.00</vBCIBSCBS><gIBS><gIBSUF><vDif>0.00</vDif>"
                     "<vDevTrib>0.00</vDevTrib><vIBSUF>0.00</vIBSUF></gIBSUF><gIBSMun><vDif>0.00</vDif>"
                     "<vDevTrib>0.00</vDevTrib><vIBSMun>0.00</vIBSMun></gIBSMun><vIBS>0.00</vIBS></gIBS>"
                     "<gCBS><vDif>0.00</vDif><vDevTrib>0.00</vDevTrib><vCBS>0.00</vCBS></gCBS></IBSCBSTot></total>"),
            std::string::npos) << xml;
  g.cClassTrib.clear();
  xml = Escrever(w);
  EXPECT_EQ(xml.find("IBSCBS"), std::string::npos) << xml;
}

}  // namespace
}  // namespace vero::documents::bpe
