// The NF-e TXT reader: a published 4.00 sample read field by field (the
// expected values are the sample's own text), the same sample with a
// payment written, signed and judged by xmllint against the schema package,
// and the reader's edge cases as one table.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/core/vknConversao.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/nfe/NFeRTXT.h"
#include "documents/nfe/NFeXmlWriter.h"
#include "documents/tests/nfe/EscritaTeste.h"
#include "documents/tests/nfe/NotaDeTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfe {
namespace {

namespace conv = vknConversao;
namespace convNFe = vknConversaoNFe;
namespace dfe = VozuDFeConversao;
using vero::rtl::EncodeDate;
using vero::rtl::EncodeTime;

const std::string kAmostra =
    std::string(VERO_TESTDATA_DIR) + "/dfe-samples/nfephp-org+sped-nfe/examples/fixtures/NFe_55_400_1.txt";

std::string LerArquivo(const std::string& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  EXPECT_TRUE(f.good()) << "falta " << caminho;
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

double D(const vero::rtl::Currency& c) { return c.ToDouble(); }

TEST(NFeRTXTAmostra, LeCadaCampoDaAmostraPublicada) {
  TNFe nfe;
  TNFeRTXT leitor(nfe);
  ASSERT_TRUE(leitor.CarregarArquivo(kAmostra));
  ASSERT_TRUE(leitor.LerTxt());

  EXPECT_EQ(nfe.infNFe.Id, "NFe35150271780456000160550010000000021800700082");
  EXPECT_DOUBLE_EQ(nfe.infNFe.versao, 4.0);

  // B|35 |80070008|VENDA|55|1|2|2015-02-19T13:48:00-02:00||1|1|3518800|1|1|2|2|1|0|0|3|3.10.31|||
  const TIde& ide = nfe.ide;
  EXPECT_EQ(ide.cUF, 35);
  EXPECT_EQ(ide.cNF, 80070008);
  EXPECT_EQ(ide.natOp, "VENDA");
  EXPECT_EQ(ide.mod, 55);
  EXPECT_EQ(ide.serie, 1);
  EXPECT_EQ(ide.nNF, 2);
  EXPECT_DOUBLE_EQ(ide.dEmi, EncodeDate(2015, 2, 19) + EncodeTime(13, 48, 0, 0));
  EXPECT_DOUBLE_EQ(ide.dSaiEnt, 0);
  EXPECT_EQ(dfe::TipoNFeToStr(ide.tpNF), "1");
  EXPECT_EQ(convNFe::DestinoOperacaoToStr(ide.idDest), "1");
  EXPECT_EQ(ide.cMunFG, 3518800);
  EXPECT_EQ(dfe::TipoImpressaoToStr(ide.tpImp), "1");
  EXPECT_EQ(conv::TpEmisToStr(ide.tpEmis), "1");
  EXPECT_EQ(ide.cDV, 2);
  EXPECT_EQ(conv::TpAmbToStr(ide.tpAmb), "2");
  EXPECT_EQ(convNFe::FinalidadeNFeToStr(ide.finNFe), "1");
  EXPECT_EQ(convNFe::ConsumidorFinalToStr(ide.indFinal), "0");
  EXPECT_EQ(convNFe::PresencaCompradorToStr(ide.indPres), "0");
  EXPECT_EQ(dfe::ProcessoEmissaoToStr(ide.procEmi), "3");
  EXPECT_EQ(ide.verProc, "3.10.31");
  EXPECT_DOUBLE_EQ(ide.dhCont, 0);

  // Three BA02, one BA03, one BA10 completed by BA14, one BA20; BA19 is no
  // record of the layout.
  ASSERT_EQ(ide.NFref.Count(), 6);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ide.NFref[i]->refNFe, "35150271780456000160550010000253101000253101");
  const TRefNF& nf = ide.NFref[3]->refNF;
  EXPECT_EQ(nf.cUF, 35);
  EXPECT_EQ(nf.AAMM, "1412");
  EXPECT_EQ(nf.CNPJ, "52297850000105");
  EXPECT_EQ(nf.mod, 1);
  EXPECT_EQ(nf.serie, 3);
  EXPECT_EQ(nf.nNF, 587878);
  const TRefNFP& nfp = ide.NFref[4]->refNFP;
  EXPECT_EQ(nfp.cUF, 35);
  EXPECT_EQ(nfp.AAMM, "1502");
  EXPECT_EQ(nfp.IE, "ISENTO");
  EXPECT_EQ(nfp.mod, "04");
  EXPECT_EQ(nfp.serie, 0);
  EXPECT_EQ(nfp.nNF, 5578);
  EXPECT_EQ(nfp.CNPJCPF, "00431733813");
  EXPECT_EQ(ide.NFref[5]->refECF.nECF, "788");
  EXPECT_EQ(ide.NFref[5]->refECF.nCOO, "114");
  EXPECT_EQ(convNFe::ECFModRefToStr(ide.NFref[5]->refECF.mod), "2C");

  EXPECT_EQ(nfe.emit.xNome, "PLASTFOAM                   IND. E       COM DE PLASTICOS LTDA");
  EXPECT_EQ(nfe.emit.xFant, "PLASTFOAM");
  EXPECT_EQ(nfe.emit.IE, "336546371113");
  EXPECT_EQ(nfe.emit.IEST, "");
  EXPECT_EQ(nfe.emit.IM, "184394");
  EXPECT_EQ(nfe.emit.CNAE, "2222600");
  EXPECT_EQ(convNFe::CRTToStr(nfe.emit.CRT), "3");
  EXPECT_EQ(nfe.emit.CNPJCPF, "71780456000160");
  const TenderEmit& ee = nfe.emit.enderEmit;
  EXPECT_EQ(ee.xLgr, "RUA SANTANA DE IPANEMA");
  EXPECT_EQ(ee.nro, "875");
  EXPECT_EQ(ee.xBairro, "CIDADE INDL SATELITE DE SP");
  EXPECT_EQ(ee.cMun, 3518800);
  EXPECT_EQ(ee.xMun, "Guarulhos");
  EXPECT_EQ(ee.UF, "SP");
  EXPECT_EQ(ee.CEP, 7220010);
  EXPECT_EQ(ee.cPais, 1058);
  EXPECT_EQ(ee.xPais, "BRASIL");
  EXPECT_EQ(ee.fone, "1124130260");

  EXPECT_EQ(nfe.dest.xNome, "FAURECIA AUTOMOTIVE DO BRASIL LTDA");
  EXPECT_EQ(dfe::indIEDestToStr(nfe.dest.indIEDest), "1");
  EXPECT_EQ(nfe.dest.IE, "635461287118");
  EXPECT_EQ(nfe.dest.email, "faurecia.nfe@sawluznet.com.br");
  EXPECT_EQ(nfe.dest.CNPJCPF, "01178298000782");
  EXPECT_EQ(nfe.dest.enderDest.xCpl, "KM 25");
  EXPECT_EQ(nfe.dest.enderDest.CEP, 9823901);

  EXPECT_EQ(nfe.retirada.xLgr, "AV ELIAS ZUGAIB");
  EXPECT_EQ(nfe.retirada.xCpl, "B");
  EXPECT_EQ(nfe.retirada.cMun, 3539806);
  EXPECT_EQ(nfe.retirada.xMun, "Poa");
  EXPECT_EQ(nfe.retirada.CNPJCPF, "15648897000131");
  EXPECT_EQ(nfe.retirada.cPais, 0);
  EXPECT_EQ(nfe.entrega.xBairro, "JARAGUA");
  EXPECT_EQ(nfe.entrega.CNPJCPF, "52297850000105");
  ASSERT_EQ(nfe.autXML.Count(), 2);
  EXPECT_EQ(nfe.autXML[0]->CNPJCPF, "01178298000782");
  EXPECT_EQ(nfe.autXML[1]->CNPJCPF, "00431733813");

  ASSERT_EQ(nfe.det.Count(), 1);
  const TDetCollectionItem& item = *nfe.det[0];
  EXPECT_EQ(item.prod.nItem, 1);
  EXPECT_EQ(item.infAdProd, "infomacoes adionais do produto");
  const TProd& p = item.prod;
  EXPECT_EQ(p.cProd, "BOLH-S1252");
  EXPECT_EQ(p.cEAN, "");  // blanks only
  EXPECT_EQ(p.xProd, "BE6007550 SACO BOLHA SIMPLES 010 DIAM 600X1200X0,10");
  EXPECT_EQ(p.NCM, "39232190");
  EXPECT_EQ(p.CFOP, "5101");
  EXPECT_EQ(p.uCom, "MI");
  EXPECT_DOUBLE_EQ(D(p.qCom), 0.4);
  EXPECT_DOUBLE_EQ(p.vUnCom, 1060.5);
  EXPECT_DOUBLE_EQ(D(p.vProd), 424.20);
  EXPECT_DOUBLE_EQ(D(p.qTrib), 0.4);
  EXPECT_DOUBLE_EQ(p.vUnTrib, 1060.5);
  EXPECT_DOUBLE_EQ(D(p.vFrete), 0);
  EXPECT_EQ(convNFe::IndTotToStr(p.indTot), "1");
  EXPECT_EQ(p.xPed, "12345");
  EXPECT_EQ(p.nFCI, "D1B1EAD4-5AEF-4648-A5E3-A5EB391B19BB");
  ASSERT_EQ(p.NVE.Count(), 3);
  EXPECT_EQ(p.NVE[0]->NVE, "AB0001");
  EXPECT_EQ(p.NVE[2]->NVE, "AF1111");

  // N02|0   |00 |3    |424.20|18.0000|76.36|0.00|0.00|
  const TICMS& icms = item.imposto.ICMS;
  EXPECT_EQ(dfe::OrigemMercadoriaToStr(icms.orig), "0");
  EXPECT_EQ(dfe::CSTICMSToStr(icms.CST), "00");
  EXPECT_EQ(convNFe::ModBCToStr(icms.modBC), "3");
  EXPECT_DOUBLE_EQ(D(icms.vBC), 424.20);
  EXPECT_DOUBLE_EQ(D(icms.pICMS), 18);
  EXPECT_DOUBLE_EQ(D(icms.vICMS), 76.36);
  EXPECT_EQ(convNFe::CSTIPIToStr(item.imposto.IPI.CST), "52");
  EXPECT_EQ(dfe::CSTPISToStr(item.imposto.PIS.CST), "01");
  EXPECT_DOUBLE_EQ(D(item.imposto.PIS.vBC), 424.20);
  EXPECT_DOUBLE_EQ(D(item.imposto.PIS.pPIS), 0.65);
  EXPECT_DOUBLE_EQ(D(item.imposto.PIS.vPIS), 2.76);
  EXPECT_EQ(dfe::CSTCOFINSToStr(item.imposto.COFINS.CST), "01");
  EXPECT_DOUBLE_EQ(D(item.imposto.COFINS.pCOFINS), 3);
  EXPECT_DOUBLE_EQ(D(item.imposto.COFINS.vCOFINS), 12.73);
  EXPECT_DOUBLE_EQ(D(item.pDevol), 2.00);  // UA|2.00|23.5783|: the 4.00 line names PDevol only

  EXPECT_EQ(convNFe::ModalidadeFreteToStr(nfe.transp.modFrete), "0");
  EXPECT_EQ(nfe.transp.transporta.xNome, "PLASTFOAM IND COM PLASTICOS LTDA");
  EXPECT_EQ(nfe.transp.transporta.xEnder, "RUA SANTANA DE IPANEMA");
  EXPECT_EQ(nfe.transp.transporta.CNPJCPF, "12345678901234");
  EXPECT_DOUBLE_EQ(D(nfe.transp.retTransp.vServ), 100);
  EXPECT_DOUBLE_EQ(D(nfe.transp.retTransp.pICMSRet), 18);
  EXPECT_EQ(nfe.transp.retTransp.CFOP, "5111");
  EXPECT_EQ(nfe.transp.retTransp.cMunFG, 12345678);
  EXPECT_EQ(nfe.transp.veicTransp.placa, "CCC1234");
  EXPECT_EQ(nfe.transp.veicTransp.RNTC, "1234567");
  ASSERT_EQ(nfe.transp.reboque.Count(), 1);
  EXPECT_EQ(nfe.transp.reboque[0]->placa, "AAA5666");
  ASSERT_EQ(nfe.transp.vol.Count(), 2);
  EXPECT_EQ(nfe.transp.vol[0]->qVol, 1);
  EXPECT_EQ(nfe.transp.vol[0]->marca, "seila");
  EXPECT_DOUBLE_EQ(D(nfe.transp.vol[0]->pesoB), 21);
  EXPECT_EQ(nfe.transp.vol[1]->qVol, 25);
  EXPECT_EQ(nfe.transp.vol[1]->nVol, "1234");
  EXPECT_DOUBLE_EQ(D(nfe.transp.vol[1]->pesoL), 120);

  EXPECT_EQ(nfe.cobr.fat.nFat, "1234");
  EXPECT_DOUBLE_EQ(D(nfe.cobr.fat.vLiq), 424.20);
  ASSERT_EQ(nfe.cobr.dup.Count(), 4);
  EXPECT_EQ(nfe.cobr.dup[0]->nDup, "1234-1");
  EXPECT_DOUBLE_EQ(nfe.cobr.dup[0]->dVenc, EncodeDate(2017, 8, 2));
  EXPECT_DOUBLE_EQ(D(nfe.cobr.dup[3]->vDup), 124.20);

  EXPECT_EQ(nfe.infAdic.infAdFisco.substr(0, 34), "SUSPENSO DO IPI CONF ART 29 PAR 1o");
  EXPECT_EQ(nfe.infAdic.infCpl, "");
  ASSERT_EQ(nfe.infAdic.obsCont.Count(), 3);
  EXPECT_EQ(nfe.infAdic.obsCont[0]->xTexto, "roberto@plastfoam.com.br");
  ASSERT_EQ(nfe.infAdic.obsFisco.Count(), 1);
  EXPECT_EQ(nfe.infAdic.obsFisco[0]->xCampo, "aviso");
  ASSERT_EQ(nfe.infAdic.procRef.Count(), 1);
  EXPECT_EQ(nfe.infAdic.procRef[0]->nProc, "123456");
  EXPECT_EQ(convNFe::IndProcToStr(nfe.infAdic.procRef[0]->indProc), "1");
  EXPECT_EQ(nfe.exporta.UFSaidaPais, "SP");
  EXPECT_EQ(nfe.exporta.xLocExporta, "Santos");
  EXPECT_EQ(nfe.exporta.xLocDespacho, "porto");
  EXPECT_EQ(nfe.cana.safra, "2017");
  EXPECT_EQ(nfe.cana.ref, "01/2017");
  EXPECT_DOUBLE_EQ(nfe.cana.qTotAnt, 100);
  EXPECT_DOUBLE_EQ(D(nfe.cana.vLiqFor), 1000);
  ASSERT_EQ(nfe.cana.forDia.Count(), 2);
  EXPECT_EQ(nfe.cana.forDia[1]->dia, 2);
  ASSERT_EQ(nfe.cana.deduc.Count(), 2);
  EXPECT_EQ(nfe.cana.deduc[1]->xDed, "deduc 2");
}

// The sample with what a 4.00 note the schema accepts needs beside it: a
// payment, the records that the sample writes in an older order (the
// carrier's town and state, the IPI framing code) put in the 4.00 order,
// and a seven-digit town code for the carrier's retention.
std::string AmostraComPagamento() {
  std::string texto = LerArquivo(kAmostra);
  auto trocar = [&texto](const std::string& de, const std::string& para) {
    const size_t p = texto.find(de);
    ASSERT_NE(p, std::string::npos) << de;
    texto.replace(p, de.size(), para);
  };
  trocar("Y07|1234-4|2017-11-02|124.20|\n", "Y07|1234-4|2017-11-02|124.20|\nYA|\nYA01|0|15|424.20|\n");
  trocar("|SP|Guarulhos|\nX04", "|Guarulhos|SP|\nX04");
  trocar("O|||||999|", "O||||999|");
  trocar("|5111|12345678|", "|5111|3518800|");
  return texto;
}

TEST(NFeRTXTAmostra, NotaComPagamentoAssinadaValeNoEsquema) {
  testes::FusoDoEstado fuso;
  TNFe nfe;
  TNFeRTXT leitor(nfe);
  leitor.ConteudoArquivo().SetText(AmostraComPagamento());
  ASSERT_TRUE(leitor.LerTxt());
  ASSERT_EQ(nfe.pag.Count(), 1);
  EXPECT_EQ(convNFe::FormaPagamentoToStr(nfe.pag[0]->tPag), "15");
  EXPECT_DOUBLE_EQ(D(nfe.pag[0]->vPag), 424.20);

  TNFeXmlWriter escritor(nfe);
  ASSERT_TRUE(escritor.GerarXml()) << testes::Alertas(escritor);

  TDFeSSL ssl;
  ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
  ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
  ssl.SetArquivoPFX(testes::Certificado());
  ssl.SetSenha("nfephp");
  const std::string assinado = ssl.Assinar(escritor.Document().SaveToXml(), "NFe", "infNFe");

  vero::testsupport::TToolSandbox caixa("nfe-txt");
  caixa.Write("nota.xml", assinado);
  const std::string esquema =
      std::string(VERO_TESTDATA_DIR) + "/xsd-nfe/nfephp-org+sped-nfe/schemes/PL_010_V1.30/nfe_v4.00.xsd";
  const vero::testsupport::TToolResult valida =
      caixa.Run("xmllint --nonet --noout --schema '" + esquema + "' nota.xml 2>&1");
  EXPECT_EQ(valida.exitCode, 0) << valida.output << "\n" << assinado;
  const vero::testsupport::TToolResult assinatura =
      caixa.Run("xmlsec1 --verify --insecure --id-attr:Id infNFe nota.xml 2>&1");
  EXPECT_EQ(assinatura.exitCode, 0) << assinatura.output;
}

// ---- edge cases ----

constexpr std::string_view kBOM = "\xEF\xBB\xBF";

struct CasoTXT {
  const char* nome;
  std::string texto;
  // The value looked at, as text; empty when only the answer counts.
  std::function<std::string(const TNFe&)> valor;
  // "true"/"false" for LerTxt's answer, or the message it raises.
  std::string esperado;
};

std::string Nota(std::string_view versao, std::string_view linhas) {
  return "NOTAFISCAL|1|\nA|" + std::string(versao) + "|NFe35240312345678000199550010000001231000001234|\n" +
         std::string(linhas);
}

std::string Num(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}
std::string Num(const vero::rtl::Currency& c) { return Num(c.ToDouble()); }

TDetCollectionItem& Item(const TNFe& n) { return *n.det.Last(); }

std::vector<CasoTXT> Casos() {
  auto vPag = [](const TNFe& n) { return Num(n.pag.Last()->vPag); };
  auto qVol = [](const TNFe& n) { return std::to_string(n.transp.vol.Last()->qVol); };
  auto nada = std::function<std::string(const TNFe&)>{};
  const std::string pag = "YA01|0|01|";
  return {
      {"CabecalhoJunto", "NOTAFISCAL|1\nA|4.00|NFe1|\n", nada, "true"},
      {"CabecalhoSeparado", "NOTA FISCAL|1\nA|4.00|NFe1|\n", nada, "true"},
      {"CabecalhoMinusculo", "notafiscal|1\nA|4.00|NFe1|\n", nada, "false"},
      {"BOMAntesDoJunto", std::string(kBOM) + "NOTAFISCAL|1\nA|4.00|NFe1|\n", nada, "true"},
      {"BOMAntesDoSeparado", std::string(kBOM) + "NOTA FISCAL|1\nA|4.00|NFe1|\n", nada, "false"},
      {"SemTexto", "", nada, "false"},
      {"Versao401", Nota("4.01", ""), nada, "false"},
      {"Versao300", Nota("3.00", ""), nada, "false"},
      {"IdentificadorAteOSeparador", Nota("4.00", ""), [](const TNFe& n) { return n.infNFe.Id; },
       "NFe35240312345678000199550010000001231000001234"},
      {"DecimalComVirgula", Nota("4.00", pag + "1.234,56|\n"), vPag, "1234.56"},
      {"DecimalComPonto", Nota("4.00", pag + "1,234.56|\n"), vPag, "1234.56"},
      {"DecimalSoVirgula", Nota("4.00", pag + "12,5|\n"), vPag, "12.5"},
      {"DecimalVazio", Nota("4.00", pag + "|\n"), vPag, "0"},
      {"DecimalNegativo", Nota("4.00", pag + "-5|\n"), nada, "Erro ao ler o campo vPag. Conteúdo inválido = -5"},
      {"InteiroNegativo", Nota("4.00", "X26|-15|\n"), qVol, "15"},
      {"InteiroComMilhar", Nota("4.00", "X26|1.500|\n"), qVol, "1500"},
      {"InteiroVazio", Nota("4.00", "X26||\n"), qVol, "0"},
      {"InteiroAlemDe32Bits", Nota("4.00", "X26|99999999999|\n"), nada,
       "Erro ao ler o campo qVol. Conteúdo inválido = 99999999999"},
      {"DataHoraComFuso", Nota("4.00", "B|35|1|VENDA|55|1|1|2024-03-05T14:30:00-03:00|\n"),
       [](const TNFe& n) { return Num(n.ide.dEmi - (EncodeDate(2024, 3, 5) + EncodeTime(14, 30, 0, 0))); }, "0"},
      {"DataEmOutraOrdem", Nota("4.00", "Y07|1|05/03/2024|\n"), nada,
       "Erro ao ler o campo dVenc. Conteúdo inválido = 05/03/2024"},
      {"DataVazia", Nota("4.00", "Y07|1||\n"), [](const TNFe& n) { return Num(n.cobr.dup.Last()->dVenc); }, "0"},
      {"DataForaDoLeiaute",
       Nota("1.10", "B|35|1|VENDA|0|55|1|1|2012-05-10|2012-05-11|1|3550308|1|1|0|2|1|0|1.0|\n"),
       [](const TNFe& n) { return Num(n.ide.hSaiEnt) + " " + Num(n.ide.dhCont) + " " + n.ide.xJust; }, "0 0 "},
      {"DatasDa200", Nota("2.00", "B|35|1|VENDA|0|55|1|1|2012-05-10|2012-05-11|08:15:00|\n"),
       [](const TNFe& n) {
         return Num(n.ide.dEmi - EncodeDate(2012, 5, 10)) + " " + Num(n.ide.dSaiEnt - EncodeDate(2012, 5, 11)) + " " +
                Num(n.ide.hSaiEnt - EncodeTime(8, 15, 0, 0));
       },
       "0 0 0"},
      {"TextoComMarca", Nota("4.00", "Z|\xC2\xA7texto|fim|\n"),
       [](const TNFe& n) { return n.infAdic.infAdFisco + "/" + n.infAdic.infCpl; }, "/fim"},
      {"RegistroDesconhecido", Nota("4.00", "ZZ9|1|2|\nX26|3|\n"), qVol, "3"},
      {"LinhaCurta", Nota("4.00", "C|Nome|\n"),
       [](const TNFe& n) { return n.emit.xNome + "/" + n.emit.xFant + "/" + n.emit.IE; }, "Nome//"},
      {"CamposAlemDoUltimo", Nota("4.00", "X25a|V1|extra|mais|\n"), [](const TNFe& n) { return n.transp.vagao; },
       "V1"},
      {"IdentificadorMinusculo", Nota("4.00", "x25a|V2|\n"), [](const TNFe& n) { return n.transp.vagao; }, "V2"},
      // A record out of its place, and a text where a number must be, end
      // the reading naming the record and what it needed.
      {"SoCabecalho", "NOTAFISCAL|1|\n", nada,
       "Erro ao ler o registro A: esperada na segunda linha a versão do leiaute"},
      {"ItemAntesDeH", Nota("4.00", "I|P1|\n"), nada, "Erro ao ler o registro I: esperado antes dele um registro H"},
      {"ImpostoAntesDeH", Nota("4.00", "n02|0|00|\n"), nada,
       "Erro ao ler o registro N02: esperado antes dele um registro H"},
      {"TributosAntesDeH", Nota("4.00", "M|1.00|\n"), nada,
       "Erro ao ler o registro M: esperado antes dele um registro H"},
      {"DevolucaoAntesDeH", Nota("4.00", "UA|10.00|\n"), nada,
       "Erro ao ler o registro UA: esperado antes dele um registro H"},
      {"AdicaoSemItem", Nota("4.00", "I25|1|\n"), nada, "Erro ao ler o registro I25: esperado antes dele um registro H"},
      {"AdicaoAntesDaDeclaracao", Nota("4.00", "H|1|\nI25|1|\n"), nada,
       "Erro ao ler o registro I25: esperado antes dele um registro I18"},
      {"ExportacaoIndiretaAntesDoDrawback", Nota("4.00", "H|1|\nI52|1|\n"), nada,
       "Erro ao ler o registro I52: esperado antes dele um registro I50"},
      {"LacreAntesDoVolume", Nota("4.00", "X33|L1|\n"), nada,
       "Erro ao ler o registro X33: esperado antes dele um registro X26"},
      {"CartaoAntesDoPagamento", Nota("4.00", "YA04|123|01|A1|\n"), nada,
       "Erro ao ler o registro YA04: esperado antes dele um registro YA01"},
      {"CartaoAntesDoPagamentoNa310", Nota("3.10", "ya04|123|\n"), nada,
       "Erro ao ler o registro YA04: esperado antes dele um registro YA"},
      {"MunicipioDaRetencaoVazio", Nota("4.00", "X11|1|1|1|1|5352||\n"), nada,
       "Erro ao ler o campo cMunFG do registro X11: esperado um número. Conteúdo inválido = "},
      {"MunicipioDaRetencaoComLetras", Nota("4.00", "X11|1|1|1|1|5352|SP01|\n"), nada,
       "Erro ao ler o campo cMunFG do registro X11: esperado um número. Conteúdo inválido = SP01"},
      // A payment indicator outside its codes is the first one, no error.
      {"IndicadorDePagamentoDesconhecidoNa310", Nota("3.10", "B|35|1|VENDA|7|55|1|1|\n"),
       [](const TNFe& n) { return convNFe::IndPagToStr(n.ide.indPag); }, "0"},
      {"IndicadorDePagamentoVazioNa310", Nota("3.10", "B|35|1|VENDA||55|1|1|\n"),
       [](const TNFe& n) { return convNFe::IndPagToStr(n.ide.indPag) + "|"; }, "|"},
      {"IndicadorDoPagamentoDesconhecido", Nota("4.00", "YA01|9|01|10.00|\n"),
       [](const TNFe& n) { return convNFe::IndPagToStr(n.pag.Last()->indPag) + " " + Num(n.pag.Last()->vPag); }, "0 10"},
      {"MunicipioDaRetencao", Nota("4.00", "X11|1|1|1|1|5352|3550308|\n"),
       [](const TNFe& n) { return std::to_string(n.transp.retTransp.cMunFG); }, "3550308"},
      {"CampoPeloNomeNa110", Nota("1.10", "H|1|\nN10|0|10|3|100.00|20.00|\n"),
       [](const TNFe& n) { return Num(Item(n).imposto.ICMS.vBC) + " " + Num(Item(n).imposto.ICMS.pRedBC); },
       "100 20"},
      {"CampoPeloNomeNa200", Nota("2.00", "H|1|\nN10|0|10|3|100.00|20.00|\n"),
       [](const TNFe& n) { return Num(Item(n).imposto.ICMS.vBC) + " " + Num(Item(n).imposto.ICMS.pRedBC); },
       "20 100"},
      {"ICMSPartilha", Nota("4.00", "H|1|\nN10a|0|10|\n"),
       [](const TNFe& n) { return dfe::CSTICMSToStr(Item(n).imposto.ICMS.CST); }, dfe::CSTICMSToStr(dfe::TCSTIcms::cstPart10)},
      {"FCPSoNa400", Nota("3.10", "H|1|\nN02|0|00|3|100.00|18.00|18.00|2.00|2.00|\n"),
       [](const TNFe& n) { return Num(Item(n).imposto.ICMS.vICMS) + " " + Num(Item(n).imposto.ICMS.vFCP); }, "18 0"},
      {"VIPIMantidoNa200", Nota("2.00", "H|1|\nO07|50|15.00|\nO10|100.00|15.00|16.00|\n"),
       [](const TNFe& n) { return Num(Item(n).imposto.IPI.vIPI); }, "15"},
      {"VIPITrocadoNa310", Nota("3.10", "H|1|\nO07|50|15.00|\nO10|100.00|15.00|16.00|\n"),
       [](const TNFe& n) { return Num(Item(n).imposto.IPI.vIPI); }, "16"},
      {"PagamentoDa310", Nota("3.10", "YA|03|50.00|1|12345678000195|01|AUT1|\n"),
       [](const TNFe& n) {
         const TpagCollectionItem& p = *n.pag.Last();
         return convNFe::FormaPagamentoToStr(p.tPag) + " " + Num(p.vPag) + " " + dfe::tpIntegraToStr(p.tpIntegra) +
                " " + p.CNPJ + " " + convNFe::BandeiraCartaoToStr(p.tBand) + " " + p.cAut;
       },
       "03 50 1 12345678000195 01 AUT1"},
      {"YAIgnoradoNa400", Nota("4.00", "YA|03|50.00|1|\n"), [](const TNFe& n) { return std::to_string(n.pag.Count()); },
       "0"},
      {"CartaoETrocoNa400", Nota("4.00", "YA01|0|03|50.00|\nYA04|12345678000195|02|AUT2|\nYA09|3.50|\n"),
       [](const TNFe& n) {
         const TpagCollectionItem& p = *n.pag.Last();
         return dfe::tpIntegraToStr(p.tpIntegra) + " " + p.CNPJ + " " + convNFe::BandeiraCartaoToStr(p.tBand) + " " +
                Num(n.pag.vTroco);
       },
       "1 12345678000195 02 3.5"},
      {"ArmaNumeroDeSerie", Nota("4.00", "H|1|\nL|0|A-00123|77|Revolver|\n"),
       [](const TNFe& n) { return Item(n).prod.arma.Last()->nSerie + " " + Item(n).prod.arma.Last()->nCano; },
       "123 77"},
      {"EmitenteCNPJPrimeiroVence", Nota("4.00", "C|Nome|\nC02|11111111000111|\nC02a|22222222222|\n"),
       [](const TNFe& n) { return n.emit.CNPJCPF; }, "11111111000111"},
      {"PaisVazioDoDestinatario", Nota("4.00", "E05|Rua|1||B|3550308|SP|SP|1000000||||\nF|Rua|1||B|3550308|SP|SP|\n"),
       [](const TNFe& n) {
         return std::to_string(n.dest.enderDest.cPais) + " " + n.dest.enderDest.xPais + " " +
                std::to_string(n.retirada.cPais);
       },
       "1058 BRASIL 0"},
      {"ProdutorSemReferencia", Nota("4.00", "BA13|11111111000111|\n"),
       [](const TNFe& n) { return std::to_string(n.ide.NFref.Count()); }, "0"},
      {"VolumesComLacres", Nota("4.00", "X26|1|\nX33|A|\nX33|B|\nX26|2|\nX33|C|\nX33|D|\n"),
       [](const TNFe& n) {
         std::string r;
         for (int i = 0; i < n.transp.vol.Count(); ++i)
           for (int j = 0; j < n.transp.vol[i]->lacres.Count(); ++j) r += n.transp.vol[i]->lacres[j]->nLacre;
         return std::to_string(n.transp.vol.Count()) + r;
       },
       "2ABCD"},
      {"AdicoesNaDeclaracao", Nota("4.00", "H|1|\nI18|D1|\nI25|1|\nI18|D2|\nI25|2|\nI25|3|\n"),
       [](const TNFe& n) {
         const TDICollection& di = Item(n).prod.DI;
         return std::to_string(di[0]->adi.Count()) + " " + std::to_string(di[1]->adi.Count()) + " " +
                std::to_string(di[1]->adi[1]->nAdicao);
       },
       "1 2 3"},
      {"ICMSRepasse", Nota("4.00", "H|1|\nN10b|0|60|\n"),
       [](const TNFe& n) { return dfe::CSTICMSToStr(Item(n).imposto.ICMS.CST); }, dfe::CSTICMSToStr(dfe::TCSTIcms::cstRep60)},
      {"VPISMantidoNa200", Nota("2.00", "H|1|\nQ05|99|1.65|\nQ07|10.00|1.00|2.00|\n"),
       [](const TNFe& n) { return Num(Item(n).imposto.PIS.vPIS); }, "1.65"},
      {"VPISTrocadoNa310", Nota("3.10", "H|1|\nQ05|99|1.65|\nQ07|10.00|1.00|2.00|\n"),
       [](const TNFe& n) { return Num(Item(n).imposto.PIS.vPIS); }, "2"},
      {"MisturaDeGasNa310", Nota("3.10", "H|1|\nLA|210203001|12,5|\n"),
       [](const TNFe& n) { return std::to_string(Item(n).prod.comb.cProdANP) + " " + Num(Item(n).prod.comb.pMixGN); },
       "210203001 12.5"},
      {"L01SemLinhaNa310", Nota("3.10", "H|1|\nL01|210203001|X|\n"),
       [](const TNFe& n) { return std::to_string(Item(n).prod.comb.cProdANP) + "/" + Item(n).prod.comb.CODIF; },
       "0/"},
      {"MedicamentoNa400", Nota("4.00", "H|1|\nK|1234567890123|isento|10.50|\n"),
       [](const TNFe& n) {
         const TMedCollectionItem& m = *Item(n).prod.med.Last();
         return m.cProdANVISA + " " + m.xMotivoIsencao + " " + Num(m.vPMC) + " " + m.nLote;
       },
       "1234567890123 isento 10.5 "},
      {"MedicamentoNa310", Nota("3.10", "H|1|\nK|L1|2|2024-01-02|2025-01-02|10.50|\n"),
       [](const TNFe& n) {
         const TMedCollectionItem& m = *Item(n).prod.med.Last();
         return m.nLote + " " + Num(m.qLote) + " " + Num(m.dVal - EncodeDate(2025, 1, 2)) + " " + m.cProdANVISA;
       },
       "L1 2 0 "},
      {"ISSQNNa200", Nota("2.00", "H|1|\nU|100.00|5.00|5.00|3550308|1401|T|\n"),
       [](const TNFe& n) {
         const TISSQN& i = Item(n).imposto.ISSQN;
         return Num(i.vISSQN) + " " + std::to_string(i.cMunFG) + " " + i.cListServ + " " + std::to_string(i.cMun) +
                " " + std::to_string(i.cPais);
       },
       "5 3550308 1401 0 0"},
      // The later 4.00 "B" carries indIntermed after indPres; the other
      // fields keep their meaning.
      {"IntermediadorNaB",
       Nota("4.00", "B|35|1|VENDA|55|1|1|2024-03-05T14:30:00-03:00||1|1|3550308|1|1|0|2|1|1|2|1|0|3.0|||\n"),
       [](const TNFe& n) {
         return convNFe::IndIntermedToStr(n.ide.indIntermed) + " " + dfe::ProcessoEmissaoToStr(n.ide.procEmi) + " " +
                n.ide.verProc;
       },
       "1 0 3.0"},
      {"BSemIntermediador",
       Nota("4.00", "B|35|1|VENDA|55|1|1|2024-03-05T14:30:00-03:00||1|1|3550308|1|1|0|2|1|1|2|0|3.0|||\n"),
       [](const TNFe& n) { return dfe::ProcessoEmissaoToStr(n.ide.procEmi) + " " + n.ide.verProc; }, "0 3.0"},
  };
}

class NFeRTXTCasos : public ::testing::TestWithParam<CasoTXT> {};

TEST_P(NFeRTXTCasos, LeComoOLeiauteDiz) {
  const CasoTXT& caso = GetParam();
  TNFe nfe;
  TNFeRTXT leitor(nfe);
  if (!caso.texto.empty()) leitor.ConteudoArquivo().SetText(caso.texto);
  std::string obtido;
  try {
    const bool ok = leitor.LerTxt();
    obtido = caso.valor && ok ? caso.valor(nfe) : (ok ? "true" : "false");
  } catch (const vero::rtl::Exception& e) {
    obtido = e.Message();
  }
  EXPECT_EQ(obtido, caso.esperado);
}

INSTANTIATE_TEST_SUITE_P(Leitor, NFeRTXTCasos, ::testing::ValuesIn(Casos()),
                         [](const ::testing::TestParamInfo<CasoTXT>& info) { return std::string(info.param.nome); });

TEST(NFeRTXT, NotaRecusadaNaoMexeNaNota) {
  TNFe nfe;
  nfe.ide.natOp = "ANTES";
  TNFeRTXT leitor(nfe);
  leitor.ConteudoArquivo().SetText(Nota("3.00", "B|35|1|VENDA|\n"));
  EXPECT_FALSE(leitor.LerTxt());
  EXPECT_EQ(nfe.ide.natOp, "ANTES");
  EXPECT_EQ(nfe.infNFe.Id, "");
}

TEST(NFeRTXT, ArquivoInexistenteMantemOConteudo) {
  TNFe nfe;
  TNFeRTXT leitor(nfe);
  leitor.ConteudoArquivo().SetText("linha");
  EXPECT_FALSE(leitor.CarregarArquivo("/nao/existe/nota.txt"));
  EXPECT_EQ(leitor.ConteudoArquivo().Count(), 1);
}

}  // namespace
}  // namespace vero::documents::nfe
