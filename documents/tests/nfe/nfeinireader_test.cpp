// The NF-e INI reader against the layout's edge cases: names without case,
// alternative section names, key aliases and their precedence, quoted
// values, comments, numbered series with gaps and at their width limits,
// and the failures with their whole messages.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/nfe/NFeIniReader.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfe {
namespace {

using vero::rtl::FloatToStr;
using vero::rtl::IntToStr;

struct CasoLeitura {
  const char* nome;
  std::string ini;
  std::function<std::string(const TNFe&)> valor;
  std::string esperado;
};

std::string Ler(const std::string& texto, TNFe& nfe) {
  TNFeIniReader leitor(&nfe);
  leitor.Ambiente = 1;
  leitor.tpEmis = 9;
  leitor.LerIni(texto);
  return {};
}

// A numbered series of sections, each holding one key.
std::string Serie(const std::string& prefixo, int de, int ate, int largura, const std::string& chave) {
  std::string t;
  for (int n = de; n <= ate; ++n) {
    std::string num = std::to_string(n);
    while (static_cast<int>(num.size()) < largura) num = "0" + num;
    t += "[" + prefixo + num + "]\n" + chave + "=X" + std::to_string(n) + "\n";
  }
  return t;
}

std::string N(double v) { return FloatToStr(v); }
std::string N(vero::rtl::Currency v) { return FloatToStr(v.ToDouble()); }

const CasoLeitura kCasos[] = {
    {"SecaoDaTagECodigo", "[ide]\ncNF=123\n", [](const TNFe& n) { return IntToStr(n.ide.cNF); }, "123"},
    {"SecaoDescritivaEApelido", "[Identificacao]\nCodigo=123\n", [](const TNFe& n) { return IntToStr(n.ide.cNF); },
     "123"},
    {"DescritivaVenceATag", "[Identificacao]\nCodigo=5\n[ide]\ncNF=7\n",
     [](const TNFe& n) { return IntToStr(n.ide.cNF); }, "5"},
    {"NomesSemCaixa", "[IDENTIFICACAO]\nCNF=44\n", [](const TNFe& n) { return IntToStr(n.ide.cNF); }, "44"},
    {"ComentarioIgnorado", "[ide]\n;cNF=9\ncNF=8\n", [](const TNFe& n) { return IntToStr(n.ide.cNF); }, "8"},
    {"ModeloEModPrecedencia", "[Identificacao]\nModelo=55\nmod=65\n", [](const TNFe& n) { return IntToStr(n.ide.mod); },
     "65"},
    {"ModeloSozinho", "[Identificacao]\nModelo=55\n", [](const TNFe& n) { return IntToStr(n.ide.mod); }, "55"},
    {"ModeloPadrao", "[Identificacao]\nnatOp=x\n", [](const TNFe& n) { return IntToStr(n.ide.mod); }, "65"},
    {"ModPresenteVazio", "[Identificacao]\nmod=\n", [](const TNFe& n) { return IntToStr(n.ide.mod); }, "65"},
    {"AmbienteDoLeitor", "[ide]\ncNF=1\n", [](const TNFe& n) { return vknConversao::TpAmbToStr(n.ide.tpAmb); }, "1"},
    {"EmissaoDoLeitor", "[ide]\ncNF=1\n", [](const TNFe& n) { return vknConversao::TpEmisToStr(n.ide.tpEmis); },
     "9"},
    {"EmissaoZero", "[ide]\ndhEmi=0\n", [](const TNFe& n) { return N(n.ide.dEmi); }, "0"},
    {"EmissaoVazia", "[ide]\ndhEmi=\n", [](const TNFe& n) { return N(n.ide.dEmi); }, "0"},
    {"EmissaoComFuso", "[ide]\ndhEmi=06/05/2024 14:30:00-03:00\n",
     [](const TNFe& n) { return vero::rtl::DateTimeToStr(n.ide.dEmi); }, "06/05/2024 14:30:00"},
    {"ValorEntreAspas", "[ide]\nnatOp=\"Venda de mercadoria\"\n", [](const TNFe& n) { return n.ide.natOp; },
     "Venda de mercadoria"},
    {"ValorEntreApostrofos", "[ide]\nnatOp='Venda'\n", [](const TNFe& n) { return n.ide.natOp; }, "Venda"},
    {"ValorSemBrancos", "[ide]\nnatOp =   Venda   \n", [](const TNFe& n) { return n.ide.natOp; }, "Venda"},
    {"VersaoDoLeitor", "[ide]\ncNF=1\n", [](const TNFe& n) { return N(n.infNFe.versao); }, "4"},
    {"VersaoDoTexto", "[infNFe]\nversao=3.10\n", [](const TNFe& n) { return N(n.infNFe.versao); }, "3,1"},
    {"RefNFe", "[NFref001]\nrefNFe=35240512345678000195550010000000011000000010\n",
     [](const TNFe& n) { return n.ide.NFref[0]->refNFe; }, "35240512345678000195550010000000011000000010"},
    {"RefProdutorTipoMinusculo", "[NFref001]\nTipo=nfp\nCNPJ=123\nIE=ISENTO\n",
     [](const TNFe& n) { return n.ide.NFref[0]->refNFP.CNPJCPF + "/" + n.ide.NFref[0]->refNFP.IE; }, "123/ISENTO"},
    {"RefModelo1PorCNPJ", "[NFref001]\nCNPJ=456\nnNF=7\n",
     [](const TNFe& n) { return n.ide.NFref[0]->refNF.CNPJ + "/" + IntToStr(n.ide.NFref[0]->refNF.nNF); }, "456/7"},
    {"RefCupomComModeloDoEscritor", "[NFref001]\nTipo=ECF\nmodelo=2C\nnCOO=11\n",
     [](const TNFe& n) { return vknConversaoNFe::ECFModRefToStr(n.ide.NFref[0]->refECF.mod); }, "2C"},
    {"RefLacunaEncerra", "[NFref001]\nrefCTe=A\n[NFref002]\nxyz=1\n[NFref003]\nrefCTe=B\n",
     [](const TNFe& n) { return IntToStr(n.ide.NFref.Count()); }, "1"},
    {"EmitenteUFDaCUF", "[Emitente]\nUF=SP\n", [](const TNFe& n) { return IntToStr(n.ide.cUF); }, "35"},
    {"EmitenteUFDesconhecida", "[Emitente]\nUF=XX\n", [](const TNFe& n) { return IntToStr(n.ide.cUF); }, "0"},
    {"CMunFGDaIdentificacaoFica", "[ide]\ncMunFG=3550308\n[Emitente]\nCidadeCod=1\n",
     [](const TNFe& n) { return IntToStr(n.ide.cMunFG); }, "3550308"},
    {"CMunFGDoEmitente", "[Emitente]\ncMun=3\n", [](const TNFe& n) { return IntToStr(n.ide.cMunFG); }, "3"},
    {"NumeroDoEnderecoSoSeNaoVazio", "[Emitente]\nnro=\nNumero=\n",
     [](const TNFe& n) { return n.emit.enderEmit.nro; }, "ANTES"},
    {"AvulsaSemCNPJIgnorada", "[Avulsa]\nxOrgao=SEFAZ\n", [](const TNFe& n) { return n.avulsa.xOrgao; }, ""},
    {"RetiradaSemLogradouroIgnorada", "[Retirada]\nCNPJ=1\n", [](const TNFe& n) { return n.retirada.CNPJCPF; }, ""},
    {"RetiradaCPFAntesDeCNPJCPF", "[Retirada]\nxLgr=R\nCPF=1\nCNPJCPF=2\n",
     [](const TNFe& n) { return n.retirada.CNPJCPF; }, "1"},
    {"AutXMLDoisDigitos", "[autXML01]\nCNPJ=12.345\n", [](const TNFe& n) { return n.autXML[0]->CNPJCPF; }, "12345"},
    {"AutXMLTresEDoisDigitos", "[autXML001]\nCPF=1\n[autXML02]\nCPF=2\n",
     [](const TNFe& n) { return IntToStr(n.autXML.Count()); }, "2"},
    {"AutXMLDoisDigitosAteNoventaENove", Serie("autXML", 1, 99, 2, "CNPJ"),
     [](const TNFe& n) { return IntToStr(n.autXML.Count()); }, "99"},
    {"PagAntecipadoNoLimite", Serie("gPagAntecipado", 1, 100, 2, "refNFe"),
     [](const TNFe& n) { return IntToStr(n.ide.gPagAntecipado.Count()); }, "99"},
    {"ItensParamNaLacuna", "[Produto001]\ncProd=A\n[Produto003]\ncProd=C\n",
     [](const TNFe& n) { return IntToStr(n.det.Count()); }, "1"},
    {"ItemComCodigoVazio", "[Produto001]\ncProd=\n", [](const TNFe& n) { return IntToStr(n.det.Count()); }, "1"},
    {"ItemDaSecaoDet", "[det001]\ncProd=A\n[Produto002]\nCodigo=B\n",
     [](const TNFe& n) { return IntToStr(n.det.Count()) + n.det[1]->prod.cProd; }, "2B"},
    {"UnidadeTributavelPadrao", "[Produto001]\ncProd=A\nuCom=UN\nqCom=2\nvUnCom=3,5\n",
     [](const TNFe& n) {
       const TProd& p = n.det[0]->prod;
       return p.uTrib + "/" + N(p.qTrib) + "/" + N(p.vUnTrib);
     },
     "UN/2/3,5"},
    {"QuantidadeQuatroDecimais", "[Produto001]\ncProd=A\nqCom=1,23456\n",
     [](const TNFe& n) { return N(n.det[0]->prod.qCom); }, "1,2346"},
    {"ValorUnitarioSemArredondar", "[Produto001]\ncProd=A\nvUnCom=1,23456789\n",
     [](const TNFe& n) { return N(n.det[0]->prod.vUnCom); }, "1,23456789"},
    {"CreditoPresumidoUmDigito", "[Produto001]\ncProd=A\n" + Serie("gCred001", 1, 9, 1, "cCredPresumido"),
     [](const TNFe& n) { return IntToStr(n.det[0]->prod.gCred.Count()); }, "9"},
    {"CreditoPresumidoLacuna", "[Produto001]\ncProd=A\n[gCred0011]\ncCredPresumido=A\n[gCred0013]\ncCredPresumido=C\n",
     [](const TNFe& n) { return IntToStr(n.det[0]->prod.gCred.Count()); }, "1"},
    {"NVEDoItem", "[Produto001]\ncProd=A\n[Produto002]\ncProd=B\n[NVE001001]\nNVE=AA0001\n[NVE001002]\nNVE=AA0002\n"
                  "[NVE002001]\nNVE=BB0001\n",
     [](const TNFe& n) { return IntToStr(n.det[0]->prod.NVE.Count()) + n.det[1]->prod.NVE[0]->NVE; }, "2BB0001"},
    {"AdicoesDuasFormas", "[Produto001]\ncProd=A\n[DI001001]\nnDi=123\n[LADI001001001]\nnAdicao=1\n"
                          "[adi001001002]\nnAdicao=2\nnSeqAdi=7\n",
     [](const TNFe& n) {
       const TDICollectionItem& d = *n.det[0]->prod.DI[0];
       return IntToStr(d.adi.Count()) + "/" + IntToStr(d.adi[0]->nSeqAdic) + "/" + IntToStr(d.adi[1]->nSeqAdic);
     },
     "2/1/7"},
    {"ExportacaoSoComChave", "[Produto001]\ncProd=A\n[detExport001001]\nchNFe=K\n",
     [](const TNFe& n) { return n.det[0]->prod.detExport[0]->chNFe; }, "K"},
    {"CombustivelSemCodigoIgnoraCIDE", "[Produto001]\ncProd=A\n[Combustivel001]\ndescANP=GAS\n[CIDE001]\nvCIDE=5\n",
     [](const TNFe& n) { return N(n.det[0]->prod.comb.CIDE.vCIDE); }, "0"},
    {"ImpostoDevolvidoSubstitui", "[Produto001]\ncProd=A\npDevol=1\n[impostoDevol001]\npDevol=50\nvIPIDevol=2\n",
     [](const TNFe& n) { return N(n.det[0]->pDevol) + "/" + N(n.det[0]->vIPIDevol); }, "50/2"},
    {"ICMSSoCSOSN", "[Produto001]\ncProd=A\n[ICMS001]\nCSOSN=102\nvBC=10\n",
     [](const TNFe& n) { return N(n.det[0]->imposto.ICMS.vBC); }, "10"},
    {"ICMSSemSituacao", "[Produto001]\ncProd=A\n[ICMS001]\nvBC=10\n",
     [](const TNFe& n) { return N(n.det[0]->imposto.ICMS.vBC); }, "0"},
    {"ICMSCSTVazioECSOSN", "[Produto001]\ncProd=A\n[ICMS001]\nCST=\nCSOSN=102\nValorBase=3\n",
     [](const TNFe& n) { return N(n.det[0]->imposto.ICMS.vBC); }, "3"},
    {"ICMSMilharEVirgula", "[Produto001]\ncProd=A\n[ICMS001]\nCST=00\nvICMS=1.234,56\n",
     [](const TNFe& n) { return N(n.det[0]->imposto.ICMS.vICMS); }, "1234,56"},
    {"IPISituacaoDesconhecida", "[Produto001]\ncProd=A\n[IPI001]\nCST=77\nvIPI=5\n",
     [](const TNFe& n) { return N(n.det[0]->imposto.IPI.vIPI); }, "0"},
    {"PISSTSoQuantidade", "[Produto001]\ncProd=A\n[PISST001]\nqBCProd=4\n",
     [](const TNFe& n) { return N(n.det[0]->imposto.PISST.qBCProd); }, "4"},
    {"PISSTSoAliquota", "[Produto001]\ncProd=A\n[PISST001]\npPis=4\n",
     [](const TNFe& n) { return N(n.det[0]->imposto.PISST.pPIS); }, "0"},
    {"PISSTDescritivasVazias", "[Produto001]\ncProd=A\n[PISST001]\nValorBase=\nQuantidade=\nvBC=9\n",
     [](const TNFe& n) { return N(n.det[0]->imposto.PISST.vBC); }, "0"},
    {"ISSQNBaseZero", "[Produto001]\ncProd=A\n[ISSQN001]\nvBC=0\nvAliq=5\n",
     [](const TNFe& n) { return N(n.det[0]->imposto.ISSQN.vAliq); }, "0"},
    {"ISSQNValorBaseAntesDeVBC", "[Produto001]\ncProd=A\n[ISSQN001]\nValorBase=5\nvBC=7\ncMunFG=1\n",
     [](const TNFe& n) { return N(n.det[0]->imposto.ISSQN.vBC); }, "5"},
    {"IBSCBSSemRoundar", "[Produto001]\ncProd=A\n[IBSCBS001]\nCST=000\n[gIBSCBS001]\nvBC=100,50\n",
     [](const TNFe& n) { return N(n.det[0]->imposto.IBSCBS.gIBSCBS.vBC); }, "100,5"},
    {"GIBSUFSemGrupo", "[Produto001]\ncProd=A\n[gIBSUF001]\npIBSUF=1\n",
     [](const TNFe& n) { return N(n.det[0]->imposto.IBSCBS.gIBSCBS.gIBSUF.pIBSUF); }, "0"},
    {"CreditosPresumidosDoisGrupos",
     "[Produto001]\ncProd=A\n[IBSCBS001]\nCST=000\n[gCredPresOper001]\nvBCCredPres=1\n[gIBSCredPres001]\npCredPres=2\n"
     "[gCBSCredPres001]\npCredPres=3\n",
     [](const TNFe& n) {
       const TgCredPresOper& g = n.det[0]->imposto.IBSCBS.gCredPresOper;
       return N(g.gIBSCredPres.pCredPres) + "/" + N(g.gCBSCredPres.pCredPres);
     },
     "2/3"},
    {"GIBSMunTotSemGIBS", "[IBSCBSTot]\nvBCIBSCBS=1\n[gIBSMunTot]\nvIBSMun=5\n",
     [](const TNFe& n) { return N(n.total.IBSCBSTot.gIBS.gIBSMun.vIBSMun); }, "0"},
    {"VolumeSoMarca", "[Volume001]\nMarca=M\n[Volume002]\nesp=\n",
     [](const TNFe& n) { return IntToStr(n.transp.vol.Count()) + "/" + IntToStr(n.transp.vol[0]->qVol); }, "1/0"},
    {"LacresDuasFormas", "[Volume001]\nesp=CX\n[lacres001001]\nnLacre=A\n[Lacre001002]\nnLacre=B\n",
     [](const TNFe& n) { return IntToStr(n.transp.vol[0]->lacres.Count()); }, "2"},
    {"TrocoPositivoPosterior", "[pag001]\ntpag=01\nvTroco=0\n[pag002]\ntpag=01\nvTroco=5\n",
     [](const TNFe& n) { return N(n.pag.vTroco); }, "5"},
    {"TrocoPositivoAnterior", "[pag001]\ntpag=01\nvTroco=5\n[pag002]\ntpag=01\nvTroco=0\n",
     [](const TNFe& n) { return N(n.pag.vTroco); }, "5"},
    {"RegimeEspecialVazio", "[ISSQNtot]\ncRegTrib=\n",
     [](const TNFe& n) { return VozuDFeConversao::RegTribISSQNToStr(n.total.ISSQNtot.cRegTrib); }, "0"},
    {"CompraSoContrato", "[compra]\nxCont=C1\n", [](const TNFe& n) { return n.compra.xCont; }, "C1"},
    {"ExportaSoSaida", "[exporta]\nUFSaidaPais=SP\n", [](const TNFe& n) { return n.exporta.UFSaidaPais; }, "SP"},
    {"DefensivoDoisDigitos", "[defensivo001]\nnReceituario=A\n[defensivo01]\nnReceituario=B\n",
     [](const TNFe& n) { return IntToStr(n.agropecuario.defensivo.Count()) + n.agropecuario.defensivo[0]->nReceituario; },
     "1B"},
    {"DuplicataDaSecaoDup", "[dup001]\nnDup=001\nvDup=10\n", [](const TNFe& n) { return n.cobr.dup[0]->nDup; }, "001"},
    {"SecaoEChaveDesconhecidas", "[Xyz]\na=1\n[ide]\nnada=2\ncNF=3\n", [](const TNFe& n) { return IntToStr(n.ide.cNF); },
     "3"},
};

void PrintTo(const CasoLeitura& c, std::ostream* os) { *os << c.nome; }

class LeituraIni : public ::testing::TestWithParam<CasoLeitura> {};

TEST_P(LeituraIni, Caso) {
  const CasoLeitura& c = GetParam();
  TNFe nfe;
  nfe.emit.enderEmit.nro = "ANTES";
  Ler(c.ini, nfe);
  EXPECT_EQ(c.valor(nfe), c.esperado) << c.ini;
}

INSTANTIATE_TEST_SUITE_P(Casos, LeituraIni, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoLeitura>& info) { return std::string(info.param.nome); });

struct CasoFalha {
  const char* nome;
  std::string ini;
  std::string mensagem;
};

const CasoFalha kFalhas[] = {
    {"IndPagDesconhecido", "[ide]\nindPag=7\n", "Valor string inválido para TvknIndicadorPagamento: 7"},
    {"DebitoDesconhecido", "[ide]\ntpNFDebito=99\n", "Valor string inválido para TtpNFDebito: 99"},
    {"CSTIBSCBSDesconhecido", "[Produto001]\ncProd=A\n[IBSCBS001]\nCST=999\n",
     "Valor string inválido para TCSTIBSCBS: 999"},
    {"ZFMDesconhecido", "[Produto001]\ncProd=A\ntpCredPresIBSZFM=9\n",
     "Valor string inválido para TTpCredPresIBSZFM: 9"},
    {"GuiaDesconhecida", "[guiaTransito]\ntpGuia=9\n", "Valor string inválido para TtpGuia: 9"},
    {"ISSQNSemMunicipio", "[Produto001]\ncProd=A\n[ISSQN001]\nvBC=10\n", "\"\" is an invalid integer"},
    {"AdicaoNaoInteira", "[Produto001]\ncProd=A\n[DI001001]\nnDi=1\n[adi001001001]\nnAdicao=x\n",
     "\"x\" is an invalid integer"},
    {"NumeroInvalido", "[Total]\nvNF=abc\n", "\"abc\" is an invalid float"},
    // An amount no money field holds is refused under its key, not wrapped.
    {"ValorAlemDoQueCabe", "[pag001]\ntPag=01\nvPag=2222222222222222222222222222210\n",
     "Erro ao ler a chave vPag da seção pag001: esperado um número. Conteúdo inválido = "
     "2222222222222222222222222222210"},
    // Dates have no text of the layout's own: the key read is named.
    {"DataInvalida", "[Identificacao]\nnatOp=VENDA\nEmissao=ontem\n",
     "Erro ao ler a chave Emissao da seção Identificacao: esperada uma data. Conteúdo inválido = ontem"},
    {"DataDeVencimentoInvalida", "[Duplicata001]\nNumero=001\ndVenc=31/02/2024\n",
     "Erro ao ler a chave dVenc da seção Duplicata001: esperada uma data. Conteúdo inválido = 31/02/2024"},
    {"TextoInvalido", "<a>b</a>", "String INI informada não é válida."},
    {"ArquivoInexistente", "/nao/existe.ini", "Arquivo: /nao/existe.ini não encontrado."},
};

void PrintTo(const CasoFalha& c, std::ostream* os) { *os << c.nome; }

class FalhaIni : public ::testing::TestWithParam<CasoFalha> {};

TEST_P(FalhaIni, MensagemInteira) {
  const CasoFalha& c = GetParam();
  TNFe nfe;
  try {
    Ler(c.ini, nfe);
    FAIL() << "sem erro";
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), c.mensagem);
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, FalhaIni, ::testing::ValuesIn(kFalhas),
                         [](const ::testing::TestParamInfo<CasoFalha>& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace vero::documents::nfe
