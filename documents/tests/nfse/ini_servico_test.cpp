// The service, item, deduction, tax and taxation sections of the note's INI
// text. The expected texts are written out by hand; the fake provider's code
// texts are the value's ordinal plus one, so "2" for a yes/no flag is "no".

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "documents/tests/nfse/IniNFSeSecoes.h"

namespace vero::documents::nfse {
namespace {

using namespace testes;  // NOLINT: the helpers of the INI tests
using vero::rtl::EncodeDate;

// ======== a note with one item of every key ========

void PreencherItem(TItemServicoCollectionItem& i) {
  // Gives an item a value for each key the expected text below lists. The CRLF must come out as
  // ";", since a section holds one line per key.
  i.Descricao = "Consultoria\r\nmensal";
  i.ItemListaServico = "01.07";
  i.xItemListaServico = "Suporte técnico";
  i.CodServico = "S1";
  i.codLCServico = "0107";
  i.CodigoCnae = "6201501";
  // Written as "1", as the first enumerator has ordinal 0 and the fake provider adds one.
  i.TipoUnidade = TUnidade::tuHora;
  i.Unidade = "HR";
  i.Quantidade = 2;
  i.ValorUnitario = 50.5;
  i.QtdeDiaria = 1.5;
  i.ValorTaxaTurismo = 0.75;
  i.AliquotaDeducoes = 3;
  i.ValorDeducoes = 10;
  i.xJustDeducao = "Materiais";
  i.AliqReducao = 2;
  i.ValorReducao = 1.01;
  i.ValorISS = 4.5;
  i.Aliquota = 5;
  i.BaseCalculo = 90;
  i.DescontoIncondicionado = 1;
  i.DescontoCondicionado = 2;
  i.AliqISSST = 0.5;
  i.ValorISSST = 0.45;
  i.ValorBCCSLL = 91;
  i.AliqRetCSLL = 1;
  i.RetidoCSLL = TnfseSimNao::snNao;
  i.ValorCSLL = 0.9;
  i.ValorBCPIS = 92;
  i.AliqRetPIS = 0.65;
  i.RetidoPIS = TnfseSimNao::snSim;
  // Three decimals on purpose: the text must hold "0,585", not a value rounded to two places.
  i.ValorPIS = 0.585;
  i.ValorBCCOFINS = 93;
  // The amounts need not agree with their rates. 3.5% of the base 93 is not the 2.7 set below, and
  // the text must still say "2,7": the writer copies these fields and calculates nothing.
  i.AliqRetCOFINS = 3.5;
  i.RetidoCOFINS = TnfseSimNao::snNao;
  i.ValorCOFINS = 2.7;
  i.ValorBCINSS = 94;
  i.AliqRetINSS = 11;
  i.RetidoINSS = TnfseSimNao::snSim;
  i.ValorINSS = 9.9;
  i.ValorBCRetIRRF = 95;
  i.AliqRetIRRF = 1.5;
  i.RetidoIRRF = TnfseSimNao::snNao;
  i.ValorIRRF = 1.35;
  i.ValorBCCPP = 96;
  i.AliqRetCPP = 2.25;
  i.RetidoCPP = TnfseSimNao::snSim;
  i.ValorCPP = 1.8;
  i.ValorRecebido = 99;
  i.ValorTotal = 101;
  i.Tributavel = TnfseSimNao::snNao;
  i.CodMunPrestacao = "3550308";
  i.CodigoPais = 1058;
  i.CodigoTributacaoMunicipio = "010701";
  i.CodigoNBS = "115021000";
  i.xNBS = "Serviços de TI";
  i.CodigoInterContr = "IC9";
  i.ResponsavelRetencao = TnfseResponsavelRetencao::rtPrestador;
  i.ExigibilidadeISS = TnfseExigibilidadeISS::exiIsencao;
  // An integer field, unlike CodMunPrestacao, which holds the same code as text. Both are written
  // as the same digits.
  i.MunicipioIncidencia = 3550308;
  i.xMunicipioIncidencia = "São Paulo";
  i.NumeroProcesso = "P-1";
  i.InfAdicional = "Info";
  i.CodigoServicoNacional = "010701";
  i.CodigoTributacaoNacional = "010701001";
  i.TribMunPrestador = TnfseSimNao::snNao;
  i.SituacaoTributaria = 3;
  i.ValorISSRetido = 4.25;
  i.ValorTributavel = 88;
  i.CodCNO = "CNO1";
  i.TotalAproxTribServ = 12.34;
  i.xCodigoTributacaoMunicipio = "Tributação";
  i.IdentifNaoExigibilidade = "NE1";
  // The launch type and the operation are written as letters, here "T" and "C", and not as an
  // ordinal plus one.
  i.TipoLancamento = TTipoLancamento::tlDevidoNoMunicTomador;
  i.Operacao = TOperacao::toImuneIsenta;
  i.Tributacao = TTributacao::ttImune;
  i.CFPS = "9201";
  i.ValorCargaTributaria = 13.5;
  i.PercentualCargaTributaria = 13.37;
  i.FonteCargaTributaria = "IBPT";
  i.PrestadoEmViasPublicas = true;
  i.LocalPrestacao = TLocalPrestacao::lpForaMunicipio;
  i.xFormaPagamento = "PIX";
  i.cClassTrib = "000001";
  i.INDOP = "100301";
  // stNormal is written as "2". The note-level item further down uses stSubstituicao, written as
  // "3".
  i.ISSRetido = TnfseIssRetido::stNormal;
  i.OutrasRetencoes = 0.33;
  i.DescricaoOutrasRetencoes = "Outras";
  i.OutrosDescontos = 0.2;
  i.ValorRepasse = 7;
  i.AliquotaSN = 2.01;
  i.ValorLiquidoNfse = 80.5;
  i.IrrfIndenizacao = 0.1;
  i.RetencoesFederais = 15.5;
  i.ValorIPI = 0.01;
  i.ValorInicialCobrado = 100;
  i.ValorFinalCobrado = 102;
}

constexpr std::string_view kItem001 =
    "[Itens001]\r\n"
    "Descricao=Consultoria;mensal\r\n"
    "ItemListaServico=01.07\r\n"
    "xItemListaServico=Suporte técnico\r\n"
    "CodServico=S1\r\n"
    "codLCServico=0107\r\n"
    "CodigoCnae=6201501\r\n"
    "TipoUnidade=1\r\n"
    "Unidade=HR\r\n"
    "Quantidade=2\r\n"
    "ValorUnitario=50,5\r\n"
    "QtdeDiaria=1,5\r\n"
    "ValorTaxaTurismo=0,75\r\n"
    "AliquotaDeducoes=3\r\n"
    "ValorDeducoes=10\r\n"
    "xJustDeducao=Materiais\r\n"
    "AliqReducao=2\r\n"
    "ValorReducao=1,01\r\n"
    "ValorIss=4,5\r\n"
    "Aliquota=5\r\n"
    "BaseCalculo=90\r\n"
    "DescontoIncondicionado=1\r\n"
    "DescontoCondicionado=2\r\n"
    "AliqISSST=0,5\r\n"
    "ValorISSST=0,45\r\n"
    "ValorBCCSLL=91\r\n"
    "AliqRetCSLL=1\r\n"
    "RetidoCSLL=2\r\n"
    "ValorCSLL=0,9\r\n"
    "ValorBCPIS=92\r\n"
    "AliqRetPIS=0,65\r\n"
    "RetidoPIS=1\r\n"
    "ValorPIS=0,585\r\n"
    "ValorBCCOFINS=93\r\n"
    "AliqRetCOFINS=3,5\r\n"
    "RetidoCOFINS=2\r\n"
    "ValorCOFINS=2,7\r\n"
    "ValorBCINSS=94\r\n"
    "AliqRetINSS=11\r\n"
    "RetidoINSS=1\r\n"
    "ValorINSS=9,9\r\n"
    "ValorBCRetIRRF=95\r\n"
    "AliqRetIRRF=1,5\r\n"
    "RetidoIRRF=2\r\n"
    "ValorIRRF=1,35\r\n"
    "ValorBCCPP=96\r\n"
    "AliqRetCPP=2,25\r\n"
    "RetidoCPP=1\r\n"
    "ValorCPP=1,8\r\n"
    "ValorRecebido=99\r\n"
    "ValorTotal=101\r\n"
    "Tributavel=2\r\n"
    "CodMunPrestacao=3550308\r\n"
    "CodigoPais=1058\r\n"
    "CodigoTributacaoMunicipio=010701\r\n"
    "CodigoNBS=115021000\r\n"
    "xNBS=Serviços de TI\r\n"
    "CodigoInterContr=IC9\r\n"
    "ResponsavelRetencao=2\r\n"
    "ExigibilidadeISS=3\r\n"
    "MunicipioIncidencia=3550308\r\n"
    "xMunicipioIncidencia=São Paulo\r\n"
    "NumeroProcesso=P-1\r\n"
    "InfAdicional=Info\r\n"
    "CodigoServicoNacional=010701\r\n"
    "CodigoTributacaoNacional=010701001\r\n"
    "TribMunPrestador=2\r\n"
    "SituacaoTributaria=3\r\n"
    "ValorISSRetido=4,25\r\n"
    "ValorTributavel=88\r\n"
    "CodCNO=CNO1\r\n"
    "TotalAproxTribServ=12,34\r\n"
    "xCodigoTributacaoMunicipio=Tributação\r\n"
    "IdentifNaoExigibilidade=NE1\r\n"
    "TipoLancamento=T\r\n"
    "Operacao=C\r\n"
    "Tributacao=3\r\n"
    "CFPS=9201\r\n"
    "ValorCargaTributaria=13,5\r\n"
    "PercentualCargaTributaria=13,37\r\n"
    "FonteCargaTributaria=IBPT\r\n"
    "PrestadoEmViasPublicas=1\r\n"
    "LocalPrestacao=2\r\n"
    "xFormaPagamento=PIX\r\n"
    "cClassTrib=000001\r\n"
    "INDOP=100301\r\n"
    "ISSRetido=2\r\n"
    "OutrasRetencoes=0,33\r\n"
    "DescricaoOutrasRetencoes=Outras\r\n"
    "OutrosDescontos=0,2\r\n"
    "ValorRepasse=7\r\n"
    "AliquotaSN=2,01\r\n"
    "ValorLiquidoNfse=80,5\r\n"
    "IrrfIndenizacao=0,1\r\n"
    "RetencoesFederais=15,5\r\n"
    "ValorIPI=0,01\r\n"
    "ValorInicialCobrado=100\r\n"
    "ValorFinalCobrado=102\r\n"
    "\r\n";

void PreencherEndereco(TEndereco& e) {
  // Set to the value that is not the first one. It is written as "2", while an untouched address
  // gives "1", as the test of a note without items shows.
  e.EnderecoInformado = TEnderecoInformado::eiNao;
  e.TipoLogradouro = "Rua";
  e.Endereco = "das Flores";
  e.Numero = "10";
  e.Complemento = "sala 2";
  e.TipoBairro = "Jardim";
  e.Bairro = "Centro";
  e.CodigoMunicipio = "3550308";
  e.UF = "SP";
  e.CEP = "01001000";
  e.xMunicipio = "São Paulo";
  e.CodigoPais = 1058;
  e.xPais = "Brasil";
  e.PontoReferencia = "Praça";
}

// The address as a section of its own, numbered like the item it belongs to. It also ends in a
// blank line, which lets the test join it to kItem001 and search for both as one piece.
constexpr std::string_view kEnderecoServico001 =
    "[EnderecoServico001]\r\n"
    "EnderecoInformado=2\r\n"
    "TipoLogradouro=Rua\r\n"
    "Endereco=das Flores\r\n"
    "Numero=10\r\n"
    "Complemento=sala 2\r\n"
    "TipoBairro=Jardim\r\n"
    "Bairro=Centro\r\n"
    "CodigoMunicipio=3550308\r\n"
    "UF=SP\r\n"
    "CEP=01001000\r\n"
    "xMunicipio=São Paulo\r\n"
    "CodigoPais=1058\r\n"
    "xPais=Brasil\r\n"
    "PontoReferencia=Praça\r\n"
    "\r\n";

TEST(IniNFSeServico, AnItemIsWrittenWithEveryKeyInOrderAndItsAddressAfterIt) {
  TNotaIni n;
  PreencherItem(*n.nota.Servico.ItemServico.New());
  // New() has already put the item into the list, so its address can be filled through index 0.
  PreencherEndereco(n.nota.Servico.ItemServico[0]->Endereco);
  const std::string texto = n.Gerar();
  EXPECT_EQ(Secao(texto, "Itens001"), kItem001);
  EXPECT_EQ(Secao(texto, "EnderecoServico001"), kEnderecoServico001);
  // The address follows its item directly.
  EXPECT_NE(texto.find(std::string(kItem001) + std::string(kEnderecoServico001)), std::string::npos);
  // Secao gives an empty string for a section the text does not have. The tests below check
  // absence in this way.
  EXPECT_EQ(Secao(texto, "Itens002"), "");
}

TEST(IniNFSeServico, ItemsAreNumberedInListOrderEachWithItsOwnAddress) {
  TNotaIni n;
  for (int k = 1; k <= 3; ++k) {
    auto* i = n.nota.Servico.ItemServico.New();
    i->Descricao = "item " + std::to_string(k);
    // Only the second item gets a street. That one field decides whether the address section is
    // written, and the number of the section is the item's, not a count of addresses: 002 exists
    // without 001.
    if (k == 2) i->Endereco.Endereco = "Rua 2";
  }
  const std::string texto = n.Gerar();
  EXPECT_NE(Secao(texto, "Itens001").find("Descricao=item 1\r\n"), std::string::npos);
  EXPECT_NE(Secao(texto, "Itens002").find("Descricao=item 2\r\n"), std::string::npos);
  EXPECT_NE(Secao(texto, "Itens003").find("Descricao=item 3\r\n"), std::string::npos);
  // Only the item with a street gets an address section.
  EXPECT_EQ(Secao(texto, "EnderecoServico001"), "");
  EXPECT_NE(Secao(texto, "EnderecoServico002").find("Endereco=Rua 2\r\n"), std::string::npos);
  EXPECT_EQ(Secao(texto, "EnderecoServico003"), "");
  // The address of item 2 has to stand between items 2 and 3, so the writer alternates items and
  // addresses and does not collect the addresses at the end.
  EXPECT_LT(texto.find("[Itens002]"), texto.find("[EnderecoServico002]"));
  EXPECT_LT(texto.find("[EnderecoServico002]"), texto.find("[Itens003]"));
  // With every section on, each item has its address, empty or not.
  n.todas = true;
  const std::string todas = n.Gerar();
  // An address with no data still has its keys, each with nothing after the "=".
  EXPECT_NE(Secao(todas, "EnderecoServico001").find("Endereco=\r\n"), std::string::npos);
  EXPECT_NE(Secao(todas, "EnderecoServico003").find("Endereco=\r\n"), std::string::npos);
}

TEST(IniNFSeServico, TheServiceNbsCodeGoesIntoEveryItem) {
  TNotaIni n;
  // With no code at the service, each item keeps its own, and an empty one still gets its key.
  n.nota.Servico.ItemServico.New()->CodigoNBS = "111";
  n.nota.Servico.ItemServico.New()->CodigoNBS = "";
  std::string texto = n.Gerar();
  EXPECT_NE(Secao(texto, "Itens001").find("\r\nCodigoNBS=111\r\n"), std::string::npos);
  EXPECT_NE(Secao(texto, "Itens002").find("\r\nCodigoNBS=\r\n"), std::string::npos);
  // A code at the service replaces those of all items in the text, whether or not the item had
  // one: "111" and "" both become "999".
  n.nota.Servico.CodigoNBS = "999";
  texto = n.Gerar();
  EXPECT_NE(Secao(texto, "Itens001").find("\r\nCodigoNBS=999\r\n"), std::string::npos);
  EXPECT_NE(Secao(texto, "Itens002").find("\r\nCodigoNBS=999\r\n"), std::string::npos);
  // The replacement happens in the text only. Writing must leave the note as it was, so the item
  // still holds "111".
  EXPECT_EQ(n.nota.Servico.ItemServico[0]->CodigoNBS, "111");
}

TEST(IniNFSeServico, AnItemWithOnlyTheOtherCnaeFieldWritesItAndReadsItIntoBoth) {
  TNotaIni n;
  // CodigoCnae is left empty, so the writer falls back to idCnae but uses the newer key for it.
  n.nota.Servico.ItemServico.New()->idCnae = "4751201";
  const std::string texto = n.Gerar();
  EXPECT_NE(Secao(texto, "Itens001").find("\r\nCodigoCnae=4751201\r\n"), std::string::npos);
  TNotaIni lida;
  lida.Ler(texto);
  ASSERT_EQ(lida.nota.Servico.ItemServico.Count(), 1);
  // The reader fills both fields from the one key, so later code finds the value in whichever of
  // them it looks at.
  EXPECT_EQ(lida.nota.Servico.ItemServico[0]->CodigoCnae, "4751201");
  EXPECT_EQ(lida.nota.Servico.ItemServico[0]->idCnae, "4751201");
  // The older key, when the newer one is missing.
  TNotaIni antiga;
  // A text that has only "idCnae" must give the same result as one with the newer key.
  antiga.Ler("[Itens001]\r\nDescricao=x\r\nidCnae=123\r\n");
  EXPECT_EQ(antiga.nota.Servico.ItemServico[0]->CodigoCnae, "123");
  EXPECT_EQ(antiga.nota.Servico.ItemServico[0]->idCnae, "123");
}

// ======== the single item built from the note ========

void PreencherServicoSemItens(TNFSe& nota) {
  // Fills the service and its values but adds no item, which makes the writer build one from them.
  // Several pairs of fields compete for one key. The comments below name the one that wins, and
  // the table test after kItemDaNota covers the other outcomes.
  TDadosServico& s = nota.Servico;
  s.Discriminacao = "Linha um\r\nLinha dois";
  // Must not appear in the text: Discriminacao has content and is preferred for the item's
  // "Descricao".
  s.Descricao = "não usada";
  s.ItemListaServico = "14.01";
  s.xItemListaServico = "Lubrificação";
  s.CodigoCnae = "4520001";
  // Chosen over CodigoMunicipio on the next line, so the item says "CodMunPrestacao=3304557".
  s.MunicipioPrestacaoServico = "3304557";
  s.CodigoMunicipio = "3550308";
  s.CodigoPais = 1058;
  s.CodigoTributacaoMunicipio = "140101";
  s.CodigoNBS = "120";
  s.CodigoInterContr = "IC";
  s.ResponsavelRetencao = TnfseResponsavelRetencao::rtIntermediario;
  s.ExigibilidadeISS = TnfseExigibilidadeISS::exiExportacao;
  s.MunicipioIncidencia = 3304557;
  s.xMunicipioIncidencia = "Rio";
  s.NumeroProcesso = "NP";
  s.InfAdicional = "IA";
  s.CodigoServicoNacional = "140101";
  s.CodigoTributacaoNacional = "140101002";
  s.xCodigoTributacaoMunicipio = "xCTM";
  s.IdentifNaoExigibilidade = "INE";
  s.TipoLancamento = TTipoLancamento::tlSimplesNacional;
  s.Operacao = TOperacao::toIntermediacao;
  s.Tributacao = TTributacao::ttTributavel;
  s.CFPS = "CF";
  s.ValorCargaTributaria = 1.5;
  s.PercentualCargaTributaria = 2.5;
  s.FonteCargaTributaria = "F";
  s.PrestadoEmViasPublicas = true;
  s.LocalPrestacao = TLocalPrestacao::lpForaMunicipio;
  s.xFormaPagamento = "Boleto";
  s.cClassTrib = "CT";
  s.INDOP = "IO";
  // This text comes from the note's infNFSe and not from the service, and ends up in the item's
  // "xNBS".
  nota.infNFSe.xNBS = "NBS da nota";
  TValores& v = s.Valores;
  v.ValorTaxaTurismo = 0.5;
  v.AliquotaDeducoes = 1.25;
  v.ValorDeducoes = 3;
  v.JustificativaDeducao = "JD";
  v.ValorIss = 6;
  v.Aliquota = 3;
  v.BaseCalculo = 200;
  v.DescontoIncondicionado = 4;
  v.DescontoCondicionado = 5;
  v.AliquotaCsll = 1;
  v.RetidoCsll = TnfseSimNao::snNao;
  v.ValorCsll = 2;
  // One shared base feeds two keys: both "ValorBCPIS" and "ValorBCCOFINS" are expected as 190.
  v.BaseCalculoPISCOFINS = 190;
  v.AliquotaPis = 0.65;
  v.RetidoPis = TnfseSimNao::snNao;
  v.ValorPis = 1.3;
  v.AliquotaCofins = 3;
  v.RetidoCofins = TnfseSimNao::snSim;
  v.ValorCofins = 6.5;
  v.AliquotaInss = 11;
  v.RetidoInss = TnfseSimNao::snNao;
  v.ValorInss = 22;
  v.AliquotaIr = 1.5;
  v.RetidoIr = TnfseSimNao::snSim;
  v.ValorIr = 3.3;
  v.AliquotaCpp = 2;
  v.RetidoCpp = TnfseSimNao::snNao;
  v.ValorCpp = 4.4;
  // Zero counts as not given, so "ValorRecebido" takes the 150 of the total received on the next
  // line.
  v.ValorRecebido = 0;
  v.ValorTotalRecebido = 150;
  // The item's "ValorTotal" is this amount, 210, and not the note's total of 201 set further down.
  v.ValorServicos = 210;
  v.ValorIssRetido = 1.1;
  // Goes out as the item's "ValorTributavel". The next field, totalAproxTrib, goes out as
  // "TotalAproxTribServ".
  v.ValorTotalTributos = 7.7;
  v.totalAproxTrib = 8.8;
  v.IssRetido = TnfseIssRetido::stSubstituicao;
  // Zero again means that the other field is used, so the item gets "OutrasRetencoes=9,9".
  v.valorOutrasRetencoes = 0;
  v.OutrasRetencoes = 9.9;
  v.DescricaoOutrasRetencoes = "DOR";
  v.OutrosDescontos = 0.3;
  v.ValorRepasse = 0.4;
  v.AliquotaSN = 0.6;
  // With no net value of its own, the item takes the note's total: "ValorLiquidoNfse=201".
  v.ValorLiquidoNfse = 0;
  v.ValorTotalNotaFiscal = 201;
  v.IrrfIndenizacao = 0.7;
  v.RetencoesFederais = 0.8;
  v.ValorIPI = 0.9;
  v.ValorInicialCobrado = 10;
  v.ValorFinalCobrado = 11;
}

// The keys have the same order as in kItem001. A key with no counterpart at note level shows the
// first value of a fresh item: "Quantidade=0", an empty "CodServico", "TipoUnidade=2" and
// "Tributavel=1".
constexpr std::string_view kItemDaNota =
    "[Itens001]\r\n"
    "Descricao=Linha um;Linha dois\r\n"
    "ItemListaServico=14.01\r\n"
    "xItemListaServico=Lubrificação\r\n"
    "CodServico=\r\n"
    "codLCServico=\r\n"
    "CodigoCnae=4520001\r\n"
    "TipoUnidade=2\r\n"
    "Unidade=\r\n"
    "Quantidade=0\r\n"
    "ValorUnitario=0\r\n"
    "QtdeDiaria=0\r\n"
    "ValorTaxaTurismo=0,5\r\n"
    "AliquotaDeducoes=1,25\r\n"
    "ValorDeducoes=3\r\n"
    "xJustDeducao=JD\r\n"
    "AliqReducao=0\r\n"
    "ValorReducao=0\r\n"
    "ValorIss=6\r\n"
    "Aliquota=3\r\n"
    "BaseCalculo=200\r\n"
    "DescontoIncondicionado=4\r\n"
    "DescontoCondicionado=5\r\n"
    "AliqISSST=0\r\n"
    "ValorISSST=0\r\n"
    "ValorBCCSLL=0\r\n"
    "AliqRetCSLL=1\r\n"
    "RetidoCSLL=2\r\n"
    "ValorCSLL=2\r\n"
    "ValorBCPIS=190\r\n"
    "AliqRetPIS=0,65\r\n"
    "RetidoPIS=2\r\n"
    "ValorPIS=1,3\r\n"
    "ValorBCCOFINS=190\r\n"
    "AliqRetCOFINS=3\r\n"
    "RetidoCOFINS=1\r\n"
    "ValorCOFINS=6,5\r\n"
    "ValorBCINSS=0\r\n"
    "AliqRetINSS=11\r\n"
    "RetidoINSS=2\r\n"
    "ValorINSS=22\r\n"
    "ValorBCRetIRRF=0\r\n"
    "AliqRetIRRF=1,5\r\n"
    "RetidoIRRF=1\r\n"
    "ValorIRRF=3,3\r\n"
    "ValorBCCPP=0\r\n"
    "AliqRetCPP=2\r\n"
    "RetidoCPP=2\r\n"
    "ValorCPP=4,4\r\n"
    "ValorRecebido=150\r\n"
    "ValorTotal=210\r\n"
    "Tributavel=1\r\n"
    "CodMunPrestacao=3304557\r\n"
    "CodigoPais=1058\r\n"
    "CodigoTributacaoMunicipio=140101\r\n"
    "CodigoNBS=120\r\n"
    "xNBS=NBS da nota\r\n"
    "CodigoInterContr=IC\r\n"
    "ResponsavelRetencao=3\r\n"
    "ExigibilidadeISS=4\r\n"
    "MunicipioIncidencia=3304557\r\n"
    "xMunicipioIncidencia=Rio\r\n"
    "NumeroProcesso=NP\r\n"
    "InfAdicional=IA\r\n"
    "CodigoServicoNacional=140101\r\n"
    "CodigoTributacaoNacional=140101002\r\n"
    "TribMunPrestador=1\r\n"
    "SituacaoTributaria=0\r\n"
    "ValorISSRetido=1,1\r\n"
    "ValorTributavel=7,7\r\n"
    "CodCNO=\r\n"
    "TotalAproxTribServ=8,8\r\n"
    "xCodigoTributacaoMunicipio=xCTM\r\n"
    "IdentifNaoExigibilidade=INE\r\n"
    "TipoLancamento=P\r\n"
    "Operacao=J\r\n"
    "Tributacao=6\r\n"
    "CFPS=CF\r\n"
    "ValorCargaTributaria=1,5\r\n"
    "PercentualCargaTributaria=2,5\r\n"
    "FonteCargaTributaria=F\r\n"
    "PrestadoEmViasPublicas=1\r\n"
    "LocalPrestacao=2\r\n"
    "xFormaPagamento=Boleto\r\n"
    "cClassTrib=CT\r\n"
    "INDOP=IO\r\n"
    "ISSRetido=3\r\n"
    "OutrasRetencoes=9,9\r\n"
    "DescricaoOutrasRetencoes=DOR\r\n"
    "OutrosDescontos=0,3\r\n"
    "ValorRepasse=0,4\r\n"
    "AliquotaSN=0,6\r\n"
    "ValorLiquidoNfse=201\r\n"
    "IrrfIndenizacao=0,7\r\n"
    "RetencoesFederais=0,8\r\n"
    "ValorIPI=0,9\r\n"
    "ValorInicialCobrado=10\r\n"
    "ValorFinalCobrado=11\r\n"
    "\r\n";

TEST(IniNFSeServico, ANoteWithoutItemsWritesOneItemFromItsServiceAndStaysWithoutItems) {
  TNotaIni n;
  PreencherServicoSemItens(n.nota);
  const std::string texto = n.Gerar();
  EXPECT_EQ(Secao(texto, "Itens001"), kItemDaNota);
  EXPECT_EQ(Secao(texto, "Itens002"), "");
  // The item exists only while the text is made. If it stayed in the list, writing would change
  // the note, and the next write would take it for a real item.
  EXPECT_EQ(n.nota.Servico.ItemServico.Count(), 0);
  // Its address section is there only with every section on, at its first values.
  EXPECT_EQ(Secao(texto, "EnderecoServico001"), "");
  n.todas = true;
  // With every section on, the address of this temporary item is written too, with empty texts,
  // "EnderecoInformado=1" and country 0. The strings are compared whole, so the order of the keys
  // counts here as well.
  EXPECT_EQ(Secao(n.Gerar(), "EnderecoServico001"),
            "[EnderecoServico001]\r\nEnderecoInformado=1\r\nTipoLogradouro=\r\nEndereco=\r\nNumero=\r\n"
            "Complemento=\r\nTipoBairro=\r\nBairro=\r\nCodigoMunicipio=\r\nUF=\r\nCEP=\r\nxMunicipio=\r\n"
            "CodigoPais=0\r\nxPais=\r\nPontoReferencia=\r\n\r\n");
  EXPECT_EQ(n.nota.Servico.ItemServico.Count(), 0);
}

// The choices between two fields of the note-level item, one row each.
TEST(IniNFSeServico, TheNoteLevelItemChoosesBetweenFieldsAsTheRulesSay) {
  // A row changes the filled note through "preparar", then names a line that must be present, a
  // key that must be missing, or both. An empty string switches that check off.
  struct Caso {
    const char* nome;
    void (*preparar)(TNFSe&);
    const char* presente;  // a line the section holds ("" none)
    const char* ausente;   // a key the section lacks ("" none)
  };
  // Read each row against the values of PreencherServicoSemItens. In the second row ValorRecebido
  // becomes 12 while the total stays at 150, and 12 wins. When both are zero the key is left out
  // altogether rather than written as 0, and the municipality behaves the same way when both codes
  // are empty.
  const Caso casos[] = {
      {"Descricao sem Discriminacao", [](TNFSe& x) { x.Servico.Discriminacao = ""; x.Servico.Descricao = "D1\r\nD2"; },
       "\r\nDescricao=D1;D2\r\n", ""},
      {"ValorRecebido antes do total recebido",
       [](TNFSe& x) { x.Servico.Valores.ValorRecebido = 12; }, "\r\nValorRecebido=12\r\n", ""},
      {"sem valor recebido algum",
       [](TNFSe& x) { x.Servico.Valores.ValorRecebido = 0; x.Servico.Valores.ValorTotalRecebido = 0; }, "",
       "ValorRecebido"},
      {"municipio do servico sem o da prestacao",
       [](TNFSe& x) { x.Servico.MunicipioPrestacaoServico = ""; }, "\r\nCodMunPrestacao=3550308\r\n", ""},
      {"sem municipio algum",
       [](TNFSe& x) { x.Servico.MunicipioPrestacaoServico = ""; x.Servico.CodigoMunicipio = ""; }, "",
       "CodMunPrestacao"},
      {"outras retencoes pelo valor",
       [](TNFSe& x) { x.Servico.Valores.valorOutrasRetencoes = 1.75; }, "\r\nOutrasRetencoes=1,75\r\n", ""},
      {"liquido proprio", [](TNFSe& x) { x.Servico.Valores.ValorLiquidoNfse = 77; }, "\r\nValorLiquidoNfse=77\r\n",
       ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // A new note for every row, so one row's change cannot carry over to the next.
    TNotaIni n;
    PreencherServicoSemItens(n.nota);
    c.preparar(n.nota);
    const std::string secao = Secao(n.Gerar(), "Itens001");
    if (*c.presente != '\0') {
      EXPECT_NE(secao.find(c.presente), std::string::npos) << secao;
    }
    if (*c.ausente != '\0') {
      // The line break before the key and the "=" after it make this a search for the exact key.
      // Without them a longer key that contains the name would count as a match.
      EXPECT_EQ(secao.find(std::string("\r\n") + c.ausente + "="), std::string::npos) << secao;
    }
  }
}

// ======== deductions, taxes, deduction documents, taxation groups ========

void PreencherListas(TNFSe& nota) {
  // Fills one entry in each list and all three taxation groups. The exact texts in the next test
  // depend on these values. The parser test and the round trip reuse them.
  auto* d = nota.Servico.Deducao.New();
  d->TipoDeducao = TTipoDeducao::tdMateriais;
  // Written under the key "CNPJCPF", which differs from the field's name. The reading test below
  // shows that the reader accepts that key too.
  d->CpfCnpjReferencia = "12345678000199";
  d->NumeroNFReferencia = "55";
  d->ValorTotalReferencia = 200;
  d->PercentualDeduzir = 5;
  d->ValorDeduzir = 10.5;
  d->DeducaoPor = TDeducaoPor::dpValor;
  auto* imp = nota.Servico.Imposto.New();
  imp->Codigo = 7;
  imp->Descricao = "ISS";
  imp->Aliquota = 2.5;
  imp->Valor = 3.75;
  auto* doc = nota.Servico.Valores.DocDeducao.New();
  doc->chNFSe = "CH1";
  doc->chNFe = "CH2";
  doc->nDocFisc = "ND1";
  doc->nDoc = "ND2";
  doc->tpDedRed = TtpDedRed::drMateriais;
  doc->xDescOutDed = "outra";
  // Written as a date with the day first and without a time: "09/03/2026".
  doc->dtEmiDoc = EncodeDate(2026, 3, 9);
  doc->vDedutivelRedutivel = 40;
  doc->vDeducaoReducao = 20.5;
  doc->NFSeMun.cMunNFSeMun = "3550308";
  doc->NFSeMun.nNFSeMun = "77";
  doc->NFSeMun.cVerifNFSeMun = "AB12";
  doc->NFNFS.nNFS = "5";
  doc->NFNFS.modNFS = "1";
  doc->NFNFS.serieNFS = "A";
  TInfoPessoa& f = doc->fornec;
  f.Identificacao.CNPJCPF = "11222333000181";
  f.Identificacao.InscricaoMunicipal = "IM";
  f.Identificacao.NIF = "NIF1";
  f.Identificacao.cNaoNIF = TNaoNIF::tnnNaoExigencia;
  f.Identificacao.CAEPF = "CAEPF1";
  f.RazaoSocial = "Fornecedor SA";
  f.Endereco.CEP = "20000000";
  f.Endereco.xMunicipio = "Rio";
  f.Endereco.UF = "RJ";
  // The street of the supplier has the key "Logradouro", while the item's address section calls
  // the same field "Endereco".
  f.Endereco.Endereco = "Av. Brasil";
  f.Endereco.Numero = "500";
  f.Endereco.Complemento = "loja";
  f.Endereco.Bairro = "Caju";
  f.Contato.Telefone = "2133334444";
  f.Contato.Email = "f@x.com";
  TtribMun& m = nota.Servico.Valores.tribMun;
  m.tribISSQN = TtribISSQN::tiExportacao;
  m.cPaisResult = 105;
  m.nBM = "BM1";
  m.vRedBCBM = 1.5;
  m.pRedBCBM = 2.5;
  m.tpSusp = TtpSusp::tsProcessoAdm;
  m.nProcesso = "PROC";
  m.tpImunidade = TtpImunidade::timLivros;
  m.pAliq = 4;
  m.tpRetISSQN = TtpRetISSQN::trRetidoPeloTomador;
  TtribFed& t = nota.Servico.Valores.tribFed;
  // Written with two digits, "01", and so not as an ordinal plus one.
  t.CST = TCST::cst01;
  t.vBCPisCofins = 300;
  t.pAliqPis = 1.65;
  t.pAliqCofins = 7.6;
  t.vPis = 4.95;
  t.vCofins = 22.8;
  t.tpRetPisCofins = TtpRetPisCofins::trpcRetido;
  t.vRetCP = 1;
  t.vRetIRRF = 2;
  t.vRetCSLL = 3;
  t.vBCPIRRF = 4;
  t.vBCCSLL = 5;
  t.vBCPCP = 6;
  TtotTrib& tt = nota.Servico.Valores.totTrib;
  // indNao is written as "0".
  tt.indTotTrib = TindTotTrib::indNao;
  tt.pTotTribSN = 6.1;
  tt.vTotTribFed = 1.1;
  tt.vTotTribEst = 2.2;
  tt.vTotTribMun = 3.3;
  tt.pTotTribFed = 4.4;
  tt.pTotTribEst = 5.5;
  tt.pTotTribMun = 6.6;
}

TEST(IniNFSeServico, ListsAndTaxationGroupsAreWrittenWithTheirKeys) {
  TNotaIni n;
  // With a real item in the list the writer does not build one from the service.
  n.nota.Servico.ItemServico.New()->Descricao = "x";
  PreencherListas(n.nota);
  const std::string texto = n.Gerar();
  EXPECT_EQ(Secao(texto, "Deducoes001"),
            "[Deducoes001]\r\nTipoDeducao=2\r\nCNPJCPF=12345678000199\r\nNumeroNFReferencia=55\r\n"
            "ValorTotalReferencia=200\r\nPercentualDeduzir=5\r\nValorDeduzir=10,5\r\nDeducaoPor=3\r\n\r\n");
  EXPECT_EQ(Secao(texto, "Impostos001"), "[Impostos001]\r\nCodigo=7\r\nDescricao=ISS\r\nAliquota=2,5\r\nValor=3,75\r\n\r\n");
  // Deduction documents and their suppliers are numbered with four digits, deductions and taxes
  // with three.
  EXPECT_EQ(Secao(texto, "DocumentosDeducaoReducao0001"),
            "[DocumentosDeducaoReducao0001]\r\nchNFSe=CH1\r\nchNFe=CH2\r\nnDocFisc=ND1\r\nnDoc=ND2\r\ntpDedRed=2\r\n"
            "xDescOutDed=outra\r\ndtEmiDoc=09/03/2026\r\nvDedutivelRedutivel=40\r\nvDeducaoReducao=20,5\r\n"
            "cMunNFSeMun=3550308\r\nnNFSeMun=77\r\ncVerifNFSeMun=AB12\r\nnNFS=5\r\nmodNFS=1\r\nserieNFS=A\r\n\r\n");
  EXPECT_EQ(Secao(texto, "Fornecedor0001"),
            "[Fornecedor0001]\r\nCNPJCPF=11222333000181\r\nInscricaoMunicipal=IM\r\nNIF=NIF1\r\ncNaoNIF=2\r\n"
            "CAEPF=CAEPF1\r\nRazaoSocial=Fornecedor SA\r\nCEP=20000000\r\nxMunicipio=Rio\r\nUF=RJ\r\n"
            "Logradouro=Av. Brasil\r\nNumero=500\r\nComplemento=loja\r\nBairro=Caju\r\nTelefone=2133334444\r\n"
            "Email=f@x.com\r\n\r\n");
  EXPECT_EQ(Secao(texto, "tribMun"),
            "[tribMun]\r\ntribISSQN=3\r\ncPaisResult=105\r\nnBM=BM1\r\nvRedBCBM=1,5\r\npRedBCBM=2,5\r\ntpSusp=2\r\n"
            "nProcesso=PROC\r\ntpImunidade=4\r\npAliq=4\r\ntpRetISSQN=2\r\n\r\n");
  EXPECT_EQ(Secao(texto, "tribFederal"),
            "[tribFederal]\r\nCST=01\r\nvBCPisCofins=300\r\npAliqPis=1,65\r\npAliqCofins=7,6\r\nvPis=4,95\r\n"
            "vCofins=22,8\r\ntpRetPisCofins=1\r\nvRetCP=1\r\nvRetIRRF=2\r\nvRetCSLL=3\r\nvBCPIRRF=4\r\nvBCCSLL=5\r\n"
            "vBCPCP=6\r\n\r\n");
  EXPECT_EQ(Secao(texto, "totTrib"),
            "[totTrib]\r\nindTotTrib=0\r\npTotTribSN=6,1\r\nvTotTribFed=1,1\r\nvTotTribEst=2,2\r\nvTotTribMun=3,3\r\n"
            "pTotTribFed=4,4\r\npTotTribEst=5,5\r\npTotTribMun=6,6\r\n\r\n");
  // The layout's order: items, deduction documents, taxation groups, deductions; taxes later.
  const size_t itens = texto.find("[Itens001]"), docs = texto.find("[DocumentosDeducaoReducao0001]"),
               forn = texto.find("[Fornecedor0001]"), mun = texto.find("[tribMun]"),
               fed = texto.find("[tribFederal]"), tot = texto.find("[totTrib]"), ded = texto.find("[Deducoes001]"),
               imp = texto.find("[Impostos001]");
  // A search that finds nothing gives npos, which is larger than any position, so a missing last
  // section would pass these comparisons. The exact texts compared above rule that out, except for
  // the item.
  EXPECT_LT(itens, docs);
  EXPECT_LT(docs, forn);
  EXPECT_LT(forn, mun);
  EXPECT_LT(mun, fed);
  EXPECT_LT(fed, tot);
  EXPECT_LT(tot, ded);
  EXPECT_LT(ded, imp);
}

// Which optional section each fact brings in; none of them without it.
TEST(IniNFSeServico, ConditionalSectionsAppearOnlyForTheirFactsOrWithEverySection) {
  // A row sets a single fact and names the one section that this fact must bring in.
  struct Caso {
    const char* nome;
    void (*preparar)(TNFSe&);
    const char* secao;
  };
  const Caso casos[] = {
      {"pAliq", [](TNFSe& x) { x.Servico.Valores.tribMun.pAliq = 0.01; }, "tribMun"},
      {"pRedBCBM", [](TNFSe& x) { x.Servico.Valores.tribMun.pRedBCBM = 1; }, "tribMun"},
      {"vRedBCBM", [](TNFSe& x) { x.Servico.Valores.tribMun.vRedBCBM = 1; }, "tribMun"},
      {"cPaisResult", [](TNFSe& x) { x.Servico.Valores.tribMun.cPaisResult = 1; }, "tribMun"},
      {"pAliqPis", [](TNFSe& x) { x.Servico.Valores.tribFed.pAliqPis = 0.01; }, "tribFederal"},
      {"pAliqCofins", [](TNFSe& x) { x.Servico.Valores.tribFed.pAliqCofins = 1; }, "tribFederal"},
      {"vRetIRRF", [](TNFSe& x) { x.Servico.Valores.tribFed.vRetIRRF = 1; }, "tribFederal"},
      {"vRetCP", [](TNFSe& x) { x.Servico.Valores.tribFed.vRetCP = 1; }, "tribFederal"},
      {"fornecedor", [](TNFSe& x) { x.Servico.Valores.DocDeducao[0]->fornec.Identificacao.CNPJCPF = "1"; },
       "Fornecedor0001"},
  };
  // The common start for all rows: an item, a deduction document, and a few values that look
  // relevant but must not open a section. It is checked alone first, so that a section found in a
  // row can only be due to the row's own fact.
  auto base = [](TNotaIni& n) {
    n.nota.Servico.ItemServico.New()->Descricao = "x";
    n.nota.Servico.Valores.DocDeducao.New();
    // Facts that bring in nothing.
    n.nota.Servico.Valores.tribMun.nBM = "x";
    n.nota.Servico.Valores.tribMun.cPaisResult = 0;
    // An amount of PIS does not open "tribFederal", and neither does the CSLL withholding below.
    // Of the federal fields tried here, the two rates, vRetIRRF and vRetCP do.
    n.nota.Servico.Valores.tribFed.vPis = 5;
    n.nota.Servico.Valores.tribFed.vRetCSLL = 5;
    // A supplier's name is not enough. The section needs an identification, as the last row of the
    // table shows.
    n.nota.Servico.Valores.DocDeducao[0]->fornec.RazaoSocial = "sem documento";
  };
  {
    TNotaIni n;
    base(n);
    const std::string texto = n.Gerar();
    for (const char* s : {"tribMun", "tribFederal", "Fornecedor0001"}) EXPECT_EQ(Secao(texto, s), "") << s;
    // These two appear without any such fact: the deduction document because it is in the list,
    // and "totTrib" even though nothing in that group was filled.
    EXPECT_NE(Secao(texto, "DocumentosDeducaoReducao0001"), "");
    EXPECT_NE(Secao(texto, "totTrib"), "");
    n.todas = true;
    const std::string todas = n.Gerar();
    // The same note with every section on: the three sections that were missing a moment ago are
    // now all there.
    for (const char* s : {"tribMun", "tribFederal", "Fornecedor0001"}) EXPECT_NE(Secao(todas, s), "") << s;
  }
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TNotaIni n;
    base(n);
    c.preparar(n.nota);
    const std::string texto = n.Gerar();
    EXPECT_NE(Secao(texto, c.secao), "");
  }
}

TEST(IniNFSeServico, DocumentationModeAddsTheIndexAndSectionComments) {
  TNotaIni n;
  n.documentar = true;
  n.nota.Servico.ItemServico.New()->Descricao = "x";
  n.nota.Servico.Valores.DocDeducao.New();
  // The second document has a supplier and the first has none, which shows both outcomes: a
  // section with only the comment for 0001 and a section with only keys for 0002.
  n.nota.Servico.Valores.DocDeducao.New()->fornec.Identificacao.CNPJCPF = "2";
  const std::string texto = n.Gerar();
  // The comment stands between the header and the first key. Only the start is compared, as the
  // keys themselves are covered by kItem001.
  EXPECT_TRUE(Secao(texto, "Itens001").starts_with(
      "[Itens001]\r\n; O Indice varia de 001 até 999, deve ser informado com 3 digito(s).\r\nDescricao=x\r\n"));
  // The item has no street: its address section holds only the comment.
  EXPECT_EQ(Secao(texto, "EnderecoServico001"),
            "[EnderecoServico001]\r\n; O Indice varia de 001 até 999, deve ser informado com 3 digito(s).\r\n");
  EXPECT_TRUE(Secao(texto, "DocumentosDeducaoReducao0001")
                  .starts_with("[DocumentosDeducaoReducao0001]\r\n; O Indice varia de 0001 até 1000, deve ser "
                               "informado com 4 digito(s).\r\nchNFSe=\r\n"));
  EXPECT_EQ(Secao(texto, "Fornecedor0001"),
            "[Fornecedor0001]\r\n; O Indice varia de 0001 até 1000, deve ser informado com 4 digito(s).\r\n");
  // Number 0002 has its first key right after the header, so the remark about the index is not
  // repeated for it.
  EXPECT_TRUE(Secao(texto, "Fornecedor0002").starts_with("[Fornecedor0002]\r\nCNPJCPF=2\r\n"));
  EXPECT_EQ(Secao(texto, "tribMun"), "[tribMun]\r\n; Seção Opcional que contem dados de Tributação Municipal.\r\n");
  EXPECT_EQ(Secao(texto, "tribFederal"),
            "[tribFederal]\r\n; Seção Opcional que contem dados de Tributação Federal.\r\n");
  EXPECT_EQ(Secao(texto, "Deducoes001"),
            "[Deducoes001]\r\n; O Indice varia de 001 até 999, deve ser informado com 3 digito(s).\r\n");
  EXPECT_EQ(Secao(texto, "Impostos001"),
            "[Impostos001]\r\n; O Indice varia de 001 até 999, deve ser informado com 3 digito(s).\r\n");
  // The comment-only sections read as absent.
  TNotaIni lida;
  // The reader has to pass over the comment lines. If it took a header alone for an entry, the
  // deduction and tax lists would not be empty here.
  lida.Ler(texto);
  EXPECT_EQ(lida.nota.Servico.ItemServico.Count(), 1);
  EXPECT_EQ(lida.nota.Servico.Deducao.Count(), 0);
  EXPECT_EQ(lida.nota.Servico.Imposto.Count(), 0);
}

// ======== reading ========

TEST(IniNFSeServico, ItemsAreReadFromNumberOneUntilTheFirstWithoutDescription) {
  TNotaIni a;
  // Numbering starts at 001 and a gap ends the reading, so a text that begins with 002 gives no
  // items at all.
  a.Ler("[Itens002]\r\nDescricao=segundo\r\n");
  EXPECT_EQ(a.nota.Servico.ItemServico.Count(), 0);
  TNotaIni b;
  // An empty "Descricao" still counts as an item because its key is there; only a missing key or
  // the value "FIM" ends the list. So 001 and 002 are read, 003 stops the reading and 004 is never
  // reached, although it is complete.
  b.Ler("[Itens001]\r\nDescricao=\r\n\r\n[Itens002]\r\nDescricao=dois\r\n\r\n[Itens003]\r\nDescricao=FIM\r\n\r\n"
        "[Itens004]\r\nDescricao=quatro\r\n");
  ASSERT_EQ(b.nota.Servico.ItemServico.Count(), 2);
  EXPECT_EQ(b.nota.Servico.ItemServico[0]->Descricao, "");
  EXPECT_EQ(b.nota.Servico.ItemServico[1]->Descricao, "dois");
  // "FIM" compares exactly.
  TNotaIni c;
  c.Ler("[Itens001]\r\nDescricao=fim\r\n");
  // "fim" in lower case is an ordinary description, so the item is kept.
  EXPECT_EQ(c.nota.Servico.ItemServico.Count(), 1);
}

TEST(IniNFSeServico, AnItemIsReadWithItsDefaultsAliasesAndDeductionData) {
  TNotaIni n;
  // The first item has only the alternative keys, to show that they are used. The second has both
  // spellings with different values, to show which one wins. Numbers appear with a comma and with
  // a point, and both are accepted.
  n.Ler("[Itens001]\r\nDescricao=A;B\r\nValorISS=3,5\r\nValorTotalRecebido=8\r\nValorServicos=9\r\n"
        "CodMunPrestacao=abc\r\nValorOutrasRetencoes=1.5\r\nAliqIBS=0,1\r\nAliqCBS=0,9\r\nCodigoPais=um\r\n\r\n"
        "[Deducoes001]\r\nTipoDeducao=3\r\nCpfCnpj=123\r\nNumeroNotaFiscalReferencia=NF9\r\n"
        "ValorTotalNotaFiscal=50\r\nPercentualADeduzir=10\r\nValorADeduzir=5\r\n\r\n"
        "[Itens002]\r\nDescricao=outro\r\nCodigoMunicipio=3304557\r\nCodMunPrestacao=1\r\nValorRecebido=2\r\n"
        "ValorTotalRecebido=8\r\nValorTotal=3\r\nOutrasRetencoes=4\r\nValorOutrasRetencoes=9\r\n"
        "TipoUnidade=7\r\nTipoLancamento=C\r\nOperacao=B\r\nLocalPrestacao=1\r\nPrestadoEmViasPublicas=0\r\n");
  ASSERT_EQ(n.nota.Servico.ItemServico.Count(), 2);
  const TItemServicoCollectionItem& a = *n.nota.Servico.ItemServico[0];
  // The marker becomes a CRLF again, the reverse of what the writer does.
  EXPECT_EQ(a.Descricao, "A\r\nB");
  EXPECT_DOUBLE_EQ(a.ValorISS, 3.5);
  // No "ValorRecebido" in the text, so the 8 of "ValorTotalRecebido" is used. In the same way the
  // total below comes from "ValorServicos".
  EXPECT_DOUBLE_EQ(a.ValorRecebido, 8);
  EXPECT_DOUBLE_EQ(a.ValorTotal, 9);
  EXPECT_EQ(a.CodMunPrestacao, "abc");
  // The numeric twin of the field above. The text "abc" is kept as it is, but as a number it gives
  // 0 and no error.
  EXPECT_EQ(a.cMunPrestacao, 0);
  EXPECT_DOUBLE_EQ(a.OutrasRetencoes, 1.5);
  EXPECT_DOUBLE_EQ(a.AliqIBS, 0.1);
  EXPECT_DOUBLE_EQ(a.AliqCBS, 0.9);
  EXPECT_EQ(a.CodigoPais, 0);
  // Defaults of a missing key.
  EXPECT_EQ(a.TipoUnidade, TUnidade::tuQtde);
  EXPECT_EQ(a.Tributavel, TnfseSimNao::snSim);
  EXPECT_EQ(a.TribMunPrestador, TnfseSimNao::snSim);
  EXPECT_EQ(a.ExigibilidadeISS, TnfseExigibilidadeISS::exiExigivel);
  EXPECT_EQ(a.TipoLancamento, TTipoLancamento::tlDevidoNoMunicPrestador);
  EXPECT_EQ(a.LocalPrestacao, TLocalPrestacao::lpMunicipio);
  EXPECT_FALSE(a.PrestadoEmViasPublicas);
  // The deduction data of the same number.
  EXPECT_EQ(a.DadosDeducao.TipoDeducao, TTipoDeducao::tdSubEmpreitada);
  EXPECT_EQ(a.DadosDeducao.CpfCnpj, "123");
  EXPECT_EQ(a.DadosDeducao.NumeroNotaFiscalReferencia, "NF9");
  EXPECT_DOUBLE_EQ(a.DadosDeducao.ValorTotalNotaFiscal, 50);
  EXPECT_DOUBLE_EQ(a.DadosDeducao.PercentualADeduzir, 10);
  EXPECT_DOUBLE_EQ(a.DadosDeducao.ValorADeduzir, 5);
  const TItemServicoCollectionItem& b = *n.nota.Servico.ItemServico[1];
  // "CodigoMunicipio" is preferred to "CodMunPrestacao": the text gave 3304557 and 1. For the
  // amounts below the item's own names win, 2 over 8 for the amount received and 4 over 9 for the
  // other withholdings.
  EXPECT_EQ(b.CodMunPrestacao, "3304557");
  EXPECT_EQ(b.cMunPrestacao, 3304557);
  EXPECT_DOUBLE_EQ(b.ValorRecebido, 2);
  EXPECT_DOUBLE_EQ(b.ValorTotal, 3);
  EXPECT_DOUBLE_EQ(b.OutrasRetencoes, 4);
  EXPECT_EQ(b.TipoUnidade, TUnidade::tuQuilo);
  EXPECT_EQ(b.TipoLancamento, TTipoLancamento::tlCancelado);
  EXPECT_EQ(b.Operacao, TOperacao::toComDeducaoMateriais);
  // There is no Deducoes002, so the second item has no deduction data and takes none from the
  // first.
  EXPECT_EQ(b.DadosDeducao.CpfCnpj, "");
}

TEST(IniNFSeServico, DeductionsAndTaxesEndAtTheFirstEmptyOrEndValue) {
  TNotaIni n;
  // Both lists end at an entry whose deciding value is empty or "FIM": "ValorDeduzir" for
  // deductions and "Valor" for taxes. What follows is ignored, so Deducoes002 and Impostos003 do
  // not count, although both have amounts.
  n.Ler("[Itens001]\r\nDescricao=x\r\n\r\n"
        "[Deducoes001]\r\nValorDeduzir=\r\nCpfCnpj=99\r\n\r\n[Deducoes002]\r\nValorDeduzir=5\r\n\r\n"
        "[Impostos001]\r\nCodigo=3\r\nDescricao=ISS\r\nAliquota=2\r\nValor=1,5\r\n\r\n"
        "[Impostos002]\r\nCodigo=4\r\nValor=FIM\r\n\r\n[Impostos003]\r\nValor=7\r\n");
  EXPECT_EQ(n.nota.Servico.Deducao.Count(), 0);
  ASSERT_EQ(n.nota.Servico.ItemServico.Count(), 1);
  // The section that ended the deduction list is still read for the item of the same number. The
  // two uses of [Deducoes001] are independent of each other.
  EXPECT_EQ(n.nota.Servico.ItemServico[0]->DadosDeducao.CpfCnpj, "99");
  ASSERT_EQ(n.nota.Servico.Imposto.Count(), 1);
  EXPECT_EQ(n.nota.Servico.Imposto[0]->Codigo, 3);
  EXPECT_EQ(n.nota.Servico.Imposto[0]->Descricao, "ISS");
  EXPECT_DOUBLE_EQ(n.nota.Servico.Imposto[0]->Aliquota, 2);
  EXPECT_DOUBLE_EQ(n.nota.Servico.Imposto[0]->Valor, 1.5);

  TNotaIni d;
  // Has the key the writer uses and the reader's own key with different texts, so the expectation
  // "lido" shows that the reader's own key comes first.
  d.Ler("[Deducoes001]\r\nTipoDeducao=4\r\nCNPJCPF=escrito\r\nCpfCnpjReferencia=lido\r\nNumeroNFReferencia=8\r\n"
        "ValorTotalReferencia=100\r\nPercentualDeduzir=2\r\nValorDeduzir=2,5\r\nDeducaoPor=2\r\n\r\n"
        "[Deducoes002]\r\nValorDeduzir=FIM\r\n");
  ASSERT_EQ(d.nota.Servico.Deducao.Count(), 1);
  const TDeducaoCollectionItem& e = *d.nota.Servico.Deducao[0];
  EXPECT_EQ(e.TipoDeducao, TTipoDeducao::tdValor);
  EXPECT_EQ(e.CpfCnpjReferencia, "lido");
  EXPECT_EQ(e.NumeroNFReferencia, "8");
  EXPECT_DOUBLE_EQ(e.ValorTotalReferencia, 100);
  EXPECT_DOUBLE_EQ(e.PercentualDeduzir, 2);
  EXPECT_DOUBLE_EQ(e.ValorDeduzir, 2.5);
  EXPECT_EQ(e.DeducaoPor, TDeducaoPor::dpPercentual);

  // The key the writer writes is read when the reader's own is absent, so a
  // deduction written here comes back with its CPF/CNPJ.
  TNotaIni w;
  w.Ler("[Deducoes001]\r\nTipoDeducao=4\r\nCNPJCPF=12345678000199\r\nValorDeduzir=1\r\n\r\n"
        "[Deducoes002]\r\nValorDeduzir=FIM\r\n");
  // "FIM" in the second section ends the list, and its entry is not added.
  ASSERT_EQ(w.nota.Servico.Deducao.Count(), 1);
  EXPECT_EQ(w.nota.Servico.Deducao[0]->CpfCnpjReferencia, "12345678000199");
}

TEST(IniNFSeServico, TheServiceSectionIsReadIntoTheServiceAndTellsWhetherToPrintThePlace) {
  TNotaIni n;
  // Set to the opposite of what is expected, so that the true checked below can only come from the
  // reading. The flag is in the provider's settings and not in the note, so reading a text has an
  // effect beyond the note it fills.
  n.prov.Geral.ImprimirLocalPrestServ = false;
  n.Ler("[Servico]\r\nItemListaServico=01.01\r\nxItemListaServico=Análise\r\nCodigoCnae=62\r\n"
        "CodigoServicoNacional=010101\r\nCodigoTributacaoMunicipio=CTM\r\nxCodigoTributacaoMunicipio=xCTM\r\n"
        "Discriminacao=L1;L2\r\nDescricao=D1;D2\r\nCodigoMunicipio=3550308\r\nCodigoPais=1058\r\nxPais=Brasil\r\n"
        "ExigibilidadeISS=5\r\nIdentifNaoExigibilidade=INE\r\nMunicipioIncidencia=3304557\r\n"
        "xMunicipioIncidencia=Rio\r\nNumeroProcesso=NP\r\nMunicipioPrestacaoServico=3304557\r\nUFPrestacao=RJ\r\n"
        "ResponsavelRetencao=2\r\nTipoLancamento=T\r\nOperacao=D\r\nTributacao=9\r\nValorTotalRecebido=1,5\r\n"
        "ValorCargaTributaria=2.5\r\nPercentualCargaTributaria=3\r\nFonteCargaTributaria=IBPT\r\nCodigoNBS=NBS\r\n"
        "CodigoInterContr=IC\r\nxNBS=xnbs\r\nCFPS=CF\r\nBairro=B\r\nCEP=C\r\nxMunicipio=M\r\nComplemento=CO\r\n"
        "Logradouro=L\r\nNumero=N\r\nUF=U\r\nLocalPrestacao=2\r\nInfAdicional=IA\r\nxFormaPagamento=FP\r\n"
        "cClassTrib=CT\r\nINDOP=IO\r\nCodigoNCM=NCM\r\n");
  const TDadosServico& s = n.nota.Servico;
  EXPECT_EQ(s.ItemListaServico, "01.01");
  EXPECT_EQ(s.xItemListaServico, "Análise");
  EXPECT_EQ(s.CodigoCnae, "62");
  EXPECT_EQ(s.CodigoServicoNacional, "010101");
  EXPECT_EQ(s.CodigoTributacaoMunicipio, "CTM");
  EXPECT_EQ(s.xCodigoTributacaoMunicipio, "xCTM");
  EXPECT_EQ(s.Discriminacao, "L1\r\nL2");
  EXPECT_EQ(s.Descricao, "D1\r\nD2");
  EXPECT_EQ(s.CodigoMunicipio, "3550308");
  EXPECT_EQ(s.CodigoPais, 1058);
  EXPECT_EQ(s.xPais, "Brasil");
  // One key fills two places, the service and its address.
  EXPECT_EQ(s.Endereco.xPais, "Brasil");
  // Codes are the ordinal plus one here as well: "5" is immunity, and "3" in kItem001 is
  // exemption.
  EXPECT_EQ(s.ExigibilidadeISS, TnfseExigibilidadeISS::exiImunidade);
  EXPECT_EQ(s.IdentifNaoExigibilidade, "INE");
  EXPECT_EQ(s.MunicipioIncidencia, 3304557);
  EXPECT_EQ(s.xMunicipioIncidencia, "Rio");
  EXPECT_EQ(s.NumeroProcesso, "NP");
  EXPECT_EQ(s.MunicipioPrestacaoServico, "3304557");
  EXPECT_TRUE(n.prov.Geral.ImprimirLocalPrestServ);
  EXPECT_EQ(s.UFPrestacao, "RJ");
  EXPECT_EQ(s.ResponsavelRetencao, TnfseResponsavelRetencao::rtPrestador);
  EXPECT_EQ(s.TipoLancamento, TTipoLancamento::tlDevidoNoMunicTomador);
  EXPECT_EQ(s.Operacao, TOperacao::toDevolucaoSimplesRemessa);
  EXPECT_EQ(s.Tributacao, TTributacao::ttMEI);
  EXPECT_DOUBLE_EQ(s.ValorTotalRecebido, 1.5);
  EXPECT_DOUBLE_EQ(s.ValorCargaTributaria, 2.5);
  EXPECT_DOUBLE_EQ(s.PercentualCargaTributaria, 3);
  EXPECT_EQ(s.FonteCargaTributaria, "IBPT");
  EXPECT_EQ(s.CodigoNBS, "NBS");
  EXPECT_EQ(s.CodigoInterContr, "IC");
  // Although the key is in the service section, its value goes to the note's infNFSe, the place
  // from which the writer takes it for an item built from the service.
  EXPECT_EQ(n.nota.infNFSe.xNBS, "xnbs");
  EXPECT_EQ(s.CFPS, "CF");
  EXPECT_EQ(s.Endereco.Bairro, "B");
  EXPECT_EQ(s.Endereco.CEP, "C");
  EXPECT_EQ(s.Endereco.xMunicipio, "M");
  EXPECT_EQ(s.Endereco.Complemento, "CO");
  // The street is read from "Logradouro" here, not from "Endereco" as in an item's address
  // section.
  EXPECT_EQ(s.Endereco.Endereco, "L");
  EXPECT_EQ(s.Endereco.Numero, "N");
  EXPECT_EQ(s.Endereco.UF, "U");
  EXPECT_EQ(s.LocalPrestacao, TLocalPrestacao::lpForaMunicipio);
  // The text does not have this key. In the service section a missing key means true, while for an
  // item it means false, so the two defaults must not be merged.
  EXPECT_TRUE(s.PrestadoEmViasPublicas);
  EXPECT_EQ(s.InfAdicional, "IA");
  EXPECT_EQ(s.xFormaPagamento, "FP");
  EXPECT_EQ(s.cClassTrib, "CT");
  EXPECT_EQ(s.INDOP, "IO");
  EXPECT_EQ(s.CodigoNCM, "NCM");

  // Blanks only: the place is not printed; missing keys take their defaults.
  TNotaIni b;
  b.prov.Geral.ImprimirLocalPrestServ = true;
  // Turned off first, so the true expected below shows that the reader really assigns the default
  // and does not just leave the field alone.
  b.nota.Servico.PrestadoEmViasPublicas = false;
  // Two blanks count as no municipality, which turns the printing of the place off.
  b.Ler("[Servico]\r\nMunicipioPrestacaoServico=  \r\n");
  EXPECT_FALSE(b.prov.Geral.ImprimirLocalPrestServ);
  EXPECT_TRUE(b.nota.Servico.PrestadoEmViasPublicas);
  // The default of the service section. It differs from the value of an untouched note,
  // tlDevidoNoMunicPrestador, which is checked at the end of this test for a text without the
  // section.
  EXPECT_EQ(b.nota.Servico.TipoLancamento, TTipoLancamento::tlSimplesNacional);
  EXPECT_EQ(b.nota.Servico.LocalPrestacao, TLocalPrestacao::lpMunicipio);
  EXPECT_EQ(b.nota.Servico.ExigibilidadeISS, TnfseExigibilidadeISS::exiExigivel);
  // Without the section nothing changes.
  TNotaIni c;
  c.prov.Geral.ImprimirLocalPrestServ = true;
  c.Ler("[Itens001]\r\nDescricao=x\r\n");
  EXPECT_TRUE(c.prov.Geral.ImprimirLocalPrestServ);
  EXPECT_EQ(c.nota.Servico.TipoLancamento, TTipoLancamento::tlDevidoNoMunicPrestador);
}

TEST(IniNFSeServico, TheValuesSectionIsReadIntoTheServiceValues) {
  TNotaIni n;
  // Most amounts are different numbers, so a key that is read into the wrong field is noticed. The
  // withholding flags are all "2", which is "no" and so not the value "1" stands for.
  // "ValorTotalNotaFiscal" is left out on purpose, as its replacement is checked below.
  n.Ler("[Valores]\r\nValorServicos=100\r\nValorDeducoes=1\r\nAliquotaDeducoes=2\r\nJustificativaDeducao=J\r\n"
        "BaseCalculoPISCOFINS=3\r\nValorPis=4\r\nAliquotaPis=5\r\nRetidoPis=2\r\nValorCofins=6\r\n"
        "AliquotaCofins=7\r\nRetidoCofins=2\r\nValorInss=8\r\nAliquotaInss=9\r\nRetidoInss=2\r\nValorIr=10\r\n"
        "AliquotaIr=11\r\nRetidoIr=2\r\nValorCsll=12\r\nAliquotaCsll=13\r\nRetidoCsll=2\r\nAliquotaCpp=14\r\n"
        "ValorCpp=15\r\nRetidoCpp=2\r\nISSRetido=3\r\nvalorOutrasRetencoes=16\r\nOutrasRetencoes=17\r\n"
        "DescricaoOutrasRetencoes=DOR\r\nDescontoIncondicionado=5\r\nDescontoCondicionado=10\r\n"
        "OutrosDescontos=18\r\nValorRepasse=19\r\nBaseCalculo=20\r\nAliquota=21\r\nAliquotaSN=22\r\n"
        "ValorIss=23\r\nValorIssRetido=24\r\nValorLiquidoNfse=25\r\nValorTotalTributos=26\r\n"
        "IrrfIndenizacao=27\r\nRetencoesFederais=28\r\nValorRecebido=29\r\ntotalAproxTrib=30\r\ndsImpostos=DS\r\n"
        "ValorIPI=31\r\nValorInicialCobrado=32\r\nValorFinalCobrado=33\r\nCSTPis=49\r\ntpRetPisCofins=3\r\n");
  const TValores& v = n.nota.Servico.Valores;
  EXPECT_DOUBLE_EQ(v.ValorServicos, 100);
  EXPECT_DOUBLE_EQ(v.ValorDeducoes, 1);
  EXPECT_DOUBLE_EQ(v.AliquotaDeducoes, 2);
  EXPECT_EQ(v.JustificativaDeducao, "J");
  EXPECT_DOUBLE_EQ(v.BaseCalculoPISCOFINS, 3);
  EXPECT_DOUBLE_EQ(v.ValorPis, 4);
  EXPECT_DOUBLE_EQ(v.AliquotaPis, 5);
  EXPECT_EQ(v.RetidoPis, TnfseSimNao::snNao);
  EXPECT_DOUBLE_EQ(v.ValorCofins, 6);
  EXPECT_DOUBLE_EQ(v.AliquotaCofins, 7);
  EXPECT_EQ(v.RetidoCofins, TnfseSimNao::snNao);
  EXPECT_DOUBLE_EQ(v.ValorInss, 8);
  EXPECT_DOUBLE_EQ(v.AliquotaInss, 9);
  EXPECT_EQ(v.RetidoInss, TnfseSimNao::snNao);
  EXPECT_DOUBLE_EQ(v.ValorIr, 10);
  EXPECT_DOUBLE_EQ(v.AliquotaIr, 11);
  EXPECT_EQ(v.RetidoIr, TnfseSimNao::snNao);
  EXPECT_DOUBLE_EQ(v.ValorCsll, 12);
  EXPECT_DOUBLE_EQ(v.AliquotaCsll, 13);
  EXPECT_EQ(v.RetidoCsll, TnfseSimNao::snNao);
  EXPECT_DOUBLE_EQ(v.AliquotaCpp, 14);
  EXPECT_DOUBLE_EQ(v.ValorCpp, 15);
  EXPECT_EQ(v.RetidoCpp, TnfseSimNao::snNao);
  EXPECT_EQ(v.IssRetido, TnfseIssRetido::stSubstituicao);
  // The two fields for other withholdings have separate keys here and keep separate values, 16 and
  // 17. Only an item has to choose between them.
  EXPECT_DOUBLE_EQ(v.valorOutrasRetencoes, 16);
  EXPECT_DOUBLE_EQ(v.OutrasRetencoes, 17);
  EXPECT_EQ(v.DescricaoOutrasRetencoes, "DOR");
  EXPECT_DOUBLE_EQ(v.DescontoIncondicionado, 5);
  EXPECT_DOUBLE_EQ(v.DescontoCondicionado, 10);
  EXPECT_DOUBLE_EQ(v.OutrosDescontos, 18);
  EXPECT_DOUBLE_EQ(v.ValorRepasse, 19);
  EXPECT_DOUBLE_EQ(v.BaseCalculo, 20);
  EXPECT_DOUBLE_EQ(v.Aliquota, 21);
  EXPECT_DOUBLE_EQ(v.AliquotaSN, 22);
  EXPECT_DOUBLE_EQ(v.ValorIss, 23);
  EXPECT_DOUBLE_EQ(v.ValorIssRetido, 24);
  EXPECT_DOUBLE_EQ(v.ValorLiquidoNfse, 25);
  // Missing total: the services less both discounts.
  EXPECT_DOUBLE_EQ(v.ValorTotalNotaFiscal, 85);
  EXPECT_DOUBLE_EQ(v.ValorTotalTributos, 26);
  EXPECT_DOUBLE_EQ(v.IrrfIndenizacao, 27);
  EXPECT_DOUBLE_EQ(v.RetencoesFederais, 28);
  EXPECT_DOUBLE_EQ(v.ValorRecebido, 29);
  EXPECT_DOUBLE_EQ(v.totalAproxTrib, 30);
  EXPECT_EQ(v.dsImpostos, "DS");
  EXPECT_DOUBLE_EQ(v.ValorIPI, 31);
  EXPECT_DOUBLE_EQ(v.ValorInicialCobrado, 32);
  EXPECT_DOUBLE_EQ(v.ValorFinalCobrado, 33);
  EXPECT_EQ(v.CSTPis, TCSTPis::cstPis49);
  EXPECT_EQ(v.tpRetPisCofins, TtpRetPisCofins::trpiscofinscsllRetido);

  TNotaIni t;
  // A total that is given is taken as it is: 60, and not 100 - 10 = 90.
  t.Ler("[Valores]\r\nValorServicos=100\r\nValorTotalNotaFiscal=60\r\nDescontoCondicionado=10\r\n");
  EXPECT_DOUBLE_EQ(t.nota.Servico.Valores.ValorTotalNotaFiscal, 60);
  // A missing withholding key reads as its default.
  EXPECT_EQ(t.nota.Servico.Valores.IssRetido, TnfseIssRetido::stRetencao);
}

// The federal group's base goes to the PIS/COFINS base; the ISS base that
// "Valores" gave stays.
TEST(IniNFSeServico, TheFederalBaseGoesToThePisCofinsBaseAndLeavesTheIssBase) {
  TNotaIni n;
  // The federal section has different values for the same base, rates and CST as "Valores". After
  // reading, the federal ones hold: 200 over 50, 1.65 over 1, 7.6 over 2 and "08" over "00". This
  // only works if "tribFederal" is applied after "Valores".
  n.Ler("[Valores]\r\nBaseCalculo=100\r\nBaseCalculoPISCOFINS=50\r\nAliquotaPis=1\r\nAliquotaCofins=2\r\n"
        "CSTPis=00\r\n\r\n"
        "[tribFederal]\r\nCST=08\r\nvBCPisCofins=200\r\npAliqPis=1,65\r\npAliqCofins=7,6\r\nvPis=3,3\r\n"
        "vCofins=15,2\r\ntpRetPisCofins=2\r\nvRetCP=1\r\nvRetIRRF=2\r\nvRetCSLL=3\r\nvBCPIRRF=4\r\nvBCCSLL=5\r\n"
        "vBCPCP=6\r\n");
  const TValores& v = n.nota.Servico.Valores;
  // Still the 100 from "Valores". Writing the federal 200 here would falsify the ISS base.
  EXPECT_DOUBLE_EQ(v.BaseCalculo, 100);
  EXPECT_DOUBLE_EQ(v.BaseCalculoPISCOFINS, 200);
  EXPECT_DOUBLE_EQ(v.AliquotaPis, 1.65);
  EXPECT_DOUBLE_EQ(v.AliquotaCofins, 7.6);
  // The CST is kept twice, once among the values and once in the federal group below, in two
  // different enums. Both have to end up as 08.
  EXPECT_EQ(v.CSTPis, TCSTPis::cstPis08);
  const TtribFed& t = v.tribFed;
  EXPECT_EQ(t.CST, TCST::cst08);
  EXPECT_DOUBLE_EQ(t.vBCPisCofins, 200);
  EXPECT_DOUBLE_EQ(t.pAliqPis, 1.65);
  EXPECT_DOUBLE_EQ(t.pAliqCofins, 7.6);
  EXPECT_DOUBLE_EQ(t.vPis, 3.3);
  EXPECT_DOUBLE_EQ(t.vCofins, 15.2);
  // "2" means not withheld here. In the "Valores" section the key of the same name fills another
  // field with its own enum.
  EXPECT_EQ(t.tpRetPisCofins, TtpRetPisCofins::trpcNaoRetido);
  EXPECT_DOUBLE_EQ(t.vRetCP, 1);
  EXPECT_DOUBLE_EQ(t.vRetIRRF, 2);
  EXPECT_DOUBLE_EQ(t.vRetCSLL, 3);
  EXPECT_DOUBLE_EQ(t.vBCPIRRF, 4);
  EXPECT_DOUBLE_EQ(t.vBCCSLL, 5);
  EXPECT_DOUBLE_EQ(t.vBCPCP, 6);
}

// The kind and the simplified-regime rate are read too: the writer writes
// them, and a note must come back with its own totals.
TEST(IniNFSeServico, EveryKeyOfTheApproximateTaxesIsRead) {
  TNotaIni n;
  // Starts at the opposite value, so the indNao checked below must have come from the text and not
  // from a fresh note.
  n.nota.Servico.Valores.totTrib.indTotTrib = TindTotTrib::indSim;
  n.Ler("[totTrib]\r\nindTotTrib=0\r\npTotTribSN=9\r\nvTotTribFed=1\r\nvTotTribEst=2\r\nvTotTribMun=3\r\n"
        "pTotTribFed=4\r\npTotTribEst=5\r\npTotTribMun=6,5\r\n");
  const TtotTrib& t = n.nota.Servico.Valores.totTrib;
  EXPECT_EQ(t.indTotTrib, TindTotTrib::indNao);
  EXPECT_DOUBLE_EQ(t.pTotTribSN, 9);
  EXPECT_DOUBLE_EQ(t.vTotTribFed, 1);
  EXPECT_DOUBLE_EQ(t.vTotTribEst, 2);
  EXPECT_DOUBLE_EQ(t.vTotTribMun, 3);
  EXPECT_DOUBLE_EQ(t.pTotTribFed, 4);
  EXPECT_DOUBLE_EQ(t.pTotTribEst, 5);
  EXPECT_DOUBLE_EQ(t.pTotTribMun, 6.5);
}

TEST(IniNFSeServico, ANumberThatIsNoNumberFailsAndKeepsWhatWasReadBefore) {
  // The counts tell what is in each list when the reading stops, so the table also fixes the order
  // in which the lists are read.
  struct Caso {
    const char* texto;
    const char* erro;
    int itens, deducoes, impostos;
  };
  // The entry being filled stays in its list, as do those before it.
  const Caso casos[] = {
      {"[Itens001]\r\nDescricao=a\r\n\r\n[Itens002]\r\nDescricao=b\r\nValorUnitario=1x\r\n",
       "\"1x\" is an invalid float", 2, 0, 0},
      {"[Itens001]\r\nDescricao=a\r\n\r\n[Deducoes001]\r\nValorDeduzir=dez\r\n", "\"dez\" is an invalid float", 0, 1,
       0},
      {"[Impostos001]\r\nValor=1\r\n\r\n[Impostos002]\r\nValor=abc\r\n", "\"abc\" is an invalid float", 0, 0, 2},
      {"[Valores]\r\nValorServicos=1,2,3x\r\n", "\"12,3x\" is an invalid float", 0, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    TNotaIni n;
    // ErroDe runs the reading and gives back the message of its error, which lets the test go on
    // and look at the note that was left behind.
    const std::string erro = ErroDe([&] { n.Ler(c.texto); });
    EXPECT_EQ(erro, c.erro);
    EXPECT_EQ(n.nota.Servico.ItemServico.Count(), c.itens);
    EXPECT_EQ(n.nota.Servico.Deducao.Count(), c.deducoes);
    EXPECT_EQ(n.nota.Servico.Imposto.Count(), c.impostos);
  }
  // An integer that is no integer reads as 0.
  TNotaIni i;
  // Integers are more lenient than amounts: both "x" and "1.5" give 0 and the reading goes on. The
  // 1.5 is not cut down to 1.
  i.Ler("[Itens001]\r\nDescricao=a\r\nSituacaoTributaria=x\r\nMunicipioIncidencia=1.5\r\n");
  EXPECT_EQ(i.nota.Servico.ItemServico[0]->SituacaoTributaria, 0);
  EXPECT_EQ(i.nota.Servico.ItemServico[0]->MunicipioIncidencia, 0);
}

TEST(IniNFSeServico, AThousandItemsNumberTheLastWithFourDigitsAndReadBack) {
  // Three digits are a minimum width and not a limit: after 999 comes "Itens1000". The reader has
  // to build its section names in the same way, or it would stop one item early.
  TNotaIni n;
  for (int k = 0; k < 1000; ++k) n.nota.Servico.ItemServico.New()->Descricao = "i" + std::to_string(k + 1);
  const std::string texto = n.Gerar();
  EXPECT_NE(Secao(texto, "Itens999"), "");
  EXPECT_NE(Secao(texto, "Itens1000").find("Descricao=i1000\r\n"), std::string::npos);
  TNotaIni lida;
  lida.Ler(texto);
  ASSERT_EQ(lida.nota.Servico.ItemServico.Count(), 1000);
  // Index 999 is the item numbered 1000, since the list counts from 0 and the sections from 1.
  EXPECT_EQ(lida.nota.Servico.ItemServico[999]->Descricao, "i1000");
}

TEST(IniNFSeServico, TheNpmParserReadsTheServiceSectionsAsWeDo) {
  TNotaIni n;
  // The comments are turned on so that the other parser meets them as well, along with accents,
  // line-break markers and the lists filled below.
  n.documentar = true;
  PreencherItem(*n.nota.Servico.ItemServico.New());
  PreencherEndereco(n.nota.Servico.ItemServico[0]->Endereco);
  PreencherListas(n.nota);
  ConfereComNpm(n.Gerar());
}

// ======== the whole text ========

TEST(IniNFSeServico, ANoteOfReadSectionsWritesReadsAndWritesTheSameText) {
  // Compares text with text instead of field with field: a value that is lost or changed in
  // reading alters the second text. Whatever the reader does not take back must therefore be
  // removed from the note first, as is done before the first write.
  TNotaIni n;
  for (int k = 0; k < 2; ++k) {
    auto* i = n.nota.Servico.ItemServico.New();
    PreencherItem(*i);
    // Appends 0 or 1 to the description, so two items that are otherwise equal would show a change
    // of order.
    i->Descricao += std::to_string(k);
    // The second write takes the code from the note-level field.
    i->CodigoNBS = "";
  }
  n.nota.Servico.CodigoNBS = "555";
  auto* imp = n.nota.Servico.Imposto.New();
  imp->Codigo = 1;
  imp->Descricao = "d";
  imp->Aliquota = 1.5;
  imp->Valor = 2.5;
  auto* d = n.nota.Servico.Deducao.New();
  d->ValorDeduzir = 3;
  d->TipoDeducao = TTipoDeducao::tdServicos;
  d->DeducaoPor = TDeducaoPor::dpPercentual;
  d->NumeroNFReferencia = "N";
  // Adds a second deduction and a second tax after the ones made above, so both lists have more
  // than one entry. It also fills the federal group and the totals.
  PreencherListas(n.nota);
  // Keys the reader does not take back.
  n.nota.Servico.Deducao[1]->CpfCnpjReferencia = "";
  // Without documents no document or supplier sections are written.
  n.nota.Servico.Valores.DocDeducao.Clear();
  // A fresh group has none of the facts that open "tribMun", so the section, which the reader does
  // not take back, is missing from both texts.
  n.nota.Servico.Valores.tribMun = TtribMun();
  n.nota.Servico.Valores.totTrib.indTotTrib = TindTotTrib::indSim;
  n.nota.Servico.Valores.totTrib.pTotTribSN = 0;

  const std::string primeiro = n.Gerar();
  TNotaIni lida;
  // Set by hand before reading, so that the second write also puts 555 into both items, as the
  // first one did.
  lida.nota.Servico.CodigoNBS = "555";
  lida.Ler(primeiro);
  ASSERT_EQ(lida.nota.Servico.ItemServico.Count(), 2);
  EXPECT_EQ(lida.nota.Servico.Deducao.Count(), 2);
  // Equality of the whole text, including the order of sections and keys and the number formats,
  // and not only of the values.
  EXPECT_EQ(lida.Gerar(), primeiro);
}

}  // namespace
}  // namespace vero::documents::nfse
