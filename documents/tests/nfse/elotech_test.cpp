// The EloTech 2.03 layout: its item list with deductions, its values, the
// IBS/CBS groups and their recipient, judged by xmllint's XPath answers and,
// inside its batch, by the EloTech schema; its RPS read back and written the
// same; its item and deduction INI sections both ways.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Reader.h"
#include "documents/nfse/layouts/EloTech/EloTechReader.h"
#include "documents/nfse/layouts/EloTech/EloTechWriter.h"
#include "documents/tests/nfse/LeiautesV2Teste.h"
#include "foundation/runtime/IniFile.h"

namespace vero::documents::nfse::testes {
namespace {

const std::string kNameSpaceEloTech = "http://shad.elotech.com.br/schemas/iss/nfse_v2_03.xsd";

TItemServicoCollectionItem& NovoItem(TNFSe& n, int i) {
  TItemServicoCollectionItem& it = *n.Servico.ItemServico.New();
  // As the reader normalises it (the writer writes it as it stands).
  it.ItemListaServico = "01.07";
  it.CodigoCnae = "6201501";
  it.Descricao = "Item " + std::to_string(i);
  it.Tributavel = TnfseSimNao::snSim;
  it.Quantidade = 2;
  it.ValorUnitario = 12.5;
  it.ValorTotal = 25;
  return it;
}

// The RPS in an EloTech batch, which opens with the requester.
std::string LoteEloTech(const std::string& rps) {
  return "<EnviarLoteRpsEnvio xmlns=\"" + kNameSpaceEloTech +
         "\"><IdentificacaoRequerente><CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj>"
         "<InscricaoMunicipal>12345</InscricaoMunicipal><Senha>segredo</Senha><Homologa>true</Homologa>"
         "</IdentificacaoRequerente><LoteRps versao=\"2.03\"><NumeroLote>1</NumeroLote><CpfCnpj><Cnpj>11222333000181"
         "</Cnpj></CpfCnpj><InscricaoMunicipal>12345</InscricaoMunicipal><QuantidadeRps>1</QuantidadeRps><ListaRps>" +
         rps + "</ListaRps></LoteRps></EnviarLoteRpsEnvio>";
}

// EloTech's deduction kinds: "M" materials, "S" subcontracting.
class TProvedorEloTech : public TProvedorV2 {
 public:
  TProvedorEloTech() : TProvedorV2(kNameSpaceEloTech) {}
  std::string TipoDeducaoToStr(TTipoDeducao t) override {
    return t == TTipoDeducao::tdMateriais ? "M" : t == TTipoDeducao::tdSubEmpreitada ? "S" : "";
  }
  TTipoDeducao StrToTipoDeducao(bool& Ok, const std::string& s) override {
    Ok = s == "M" || s == "S";
    return s == "M" ? TTipoDeducao::tdMateriais : s == "S" ? TTipoDeducao::tdSubEmpreitada : TTipoDeducao::tdNenhum;
  }
};

// The element (its first occurrence) taken out of the text.
std::string Sem(std::string xml, const std::string& nome) {
  const size_t a = xml.find("<" + nome + ">");
  const std::string fim = "</" + nome + ">";
  const size_t b = xml.find(fim, a);
  if (a != std::string::npos && b != std::string::npos) xml.erase(a, b + fim.size() - a);
  return xml;
}

TEscritoV2 EscreverEloTech(IVozuNFSeXProvider& p, TNFSe& n) {
  return EscreverV2(p, "TNFSeW_Elotech203", n, TVersaoNFSe::ve203);
}

struct TCasoItens {
  int itens;
  int alertasMaximo;
};

TEST(EloTech, EveryItemIsWrittenAndMoreThanTenGiveOneAlert) {
  const TCasoItens casos[] = {{0, 0}, {1, 0}, {10, 0}, {11, 1}};
  for (const TCasoItens& c : casos) {
    SCOPED_TRACE(c.itens);
    TProvedorV2 p;
    TNFSe n;
    PreencherV2(n);
    for (int i = 1; i <= c.itens; ++i) NovoItem(n, i);
    const TEscritoV2 r = EscreverEloTech(p, n);
    EXPECT_EQ(XPath(r.Xml, "count(//*[local-name()='Servico']/*[local-name()='ListaItensServico'])"), "1");
    EXPECT_EQ(Quantos(r.Xml, "ItemServico"), c.itens);
    int alertas = 0;
    for (size_t q = r.Alertas.find("Máximo 10"); q != std::string::npos; q = r.Alertas.find("Máximo 10", q + 1))
      ++alertas;
    EXPECT_EQ(alertas, c.alertasMaximo) << r.Alertas;
  }
}

struct TCasoDeducao {
  TTipoDeducao tipo;
  const char* cpfCnpj;
  const char* cnpj;
  const char* cpf;
  int grupos;
};

TEST(EloTech, TheDeductionIsWrittenUnlessItsKindIsTheFirstWithCnpjOrCpfByDigits) {
  const TCasoDeducao casos[] = {
      {TTipoDeducao::tdMateriais, "11.222.333/0001-81", "11222333000181", "", 1},
      {TTipoDeducao::tdMateriais, "123.456.789-09", "", "12345678909", 1},
      {TTipoDeducao::tdNenhum, "11222333000181", "", "", 0},
  };
  for (const TCasoDeducao& c : casos) {
    SCOPED_TRACE(c.cpfCnpj);
    TProvedorV2 p;
    TNFSe n;
    PreencherV2(n);
    TItemServicoCollectionItem& it = NovoItem(n, 1);
    it.DadosDeducao.TipoDeducao = c.tipo;
    it.DadosDeducao.CpfCnpj = c.cpfCnpj;
    it.DadosDeducao.ValorTotalNotaFiscal = 100;
    const TEscritoV2 r = EscreverEloTech(p, n);
    EXPECT_EQ(Quantos(r.Xml, "DadosDeducao"), c.grupos);
    EXPECT_EQ(Texto(r.Xml, "DadosDeducao/Cnpj"), c.cnpj);
    EXPECT_EQ(Texto(r.Xml, "DadosDeducao/Cpf"), c.cpf);
  }
}

TEST(EloTech, ServicoEndsWithTheNoteIBSCBSAndTheDeclarationTakesItsOwnWhenInformed) {
  TProvedorV2 p;
  TNFSe n;
  PreencherV2(n);
  const TEscritoV2 sem = EscreverEloTech(p, n);
  EXPECT_EQ(XPath(sem.Xml, "local-name(//*[local-name()='Servico']/*[last()])"), "IBSCBS");
  EXPECT_EQ(Quantos(sem.Xml, "InfIbsCbs"), 0);
  PreencherIBSCBS(n);
  n.IBSCBS.dest.Endereco.Logradouro = "Rua Dois";
  const TEscritoV2 com = EscreverEloTech(p, n);
  EXPECT_EQ(XPath(com.Xml, "local-name(//*[local-name()='InfDeclaracaoPrestacaoServico']/*[last()])"), "InfIbsCbs");
  // The recipient in EloTech's form: CpfCnpj group, cNaoNif without a NIF,
  // XNome, the street as "end", last.
  EXPECT_EQ(Texto(com.Xml, "dest/CpfCnpj/Cnpj"), "44555666000199");
  EXPECT_EQ(Quantos(com.Xml, "NIF"), 0);
  EXPECT_EQ(Texto(com.Xml, "dest/cNaoNif"), VozuNFSeXConversao::NaoNIFToStr(n.IBSCBS.dest.cNaoNIF));
  EXPECT_EQ(Texto(com.Xml, "dest/XNome"), "Destinatario Final");
  EXPECT_EQ(XPath(com.Xml, "local-name(//*[local-name()='dest']/*[last()])"), "end");
  EXPECT_EQ(Texto(com.Xml, "dest/end"), "Rua Dois");
}

TEST(EloTech, ValoresHasFixedOccurrencesAndThePisCofinsCodeLast) {
  TProvedorV2 p;
  TNFSe n;
  PreencherV2(n);
  n.Servico.Valores.AliquotaPis = 0.65;
  n.Servico.Valores.RetidoPis = TnfseSimNao::snSim;
  n.Servico.Valores.tribFed.CST = TCST::cst01;
  const TEscritoV2 r = EscreverEloTech(p, n);
  EXPECT_EQ(Texto(r.Xml, "Valores/RetidoPis"), "1");
  EXPECT_EQ(XPath(r.Xml, "local-name(//*[local-name()='Valores']/*[last()])"), "CSTPisCofins");
  EXPECT_EQ(Texto(r.Xml, "Valores/CSTPisCofins"), "01");
  for (const char* nunca : {"BaseCalculoCRS", "IrrfIndenizacao", "ValorTTS", "QuantDiarias", "AliquotaCofins"})
    EXPECT_EQ(Quantos(r.Xml, nunca), 0) << nunca;
}

void PreencherEloTech(TNFSe& n) {
  PreencherV2(n);
  n.Servico.Valores.tribFed.CST = TCST::cst01;
  TItemServicoCollectionItem& a = NovoItem(n, 1);
  a.DadosDeducao.TipoDeducao = TTipoDeducao::tdMateriais;
  a.DadosDeducao.CpfCnpj = "11222333000181";
  a.DadosDeducao.NumeroNotaFiscalReferencia = "77";
  a.DadosDeducao.ValorTotalNotaFiscal = 100;
  a.DadosDeducao.ValorADeduzir = 10;
  NovoItem(n, 2);
}

TEST(EloTech, ItsRpsPassesTheEloTechSchemaAndReadsBackTheSame) {
  TProvedorEloTech p;
  TNFSe n;
  PreencherEloTech(n);
  n.Tomador.Endereco.CEP = "01001000";
  const TEscritoV2 r = EscreverEloTech(p, n);
  // The shipped schema predates the reform: CSTPisCofins and the NFS-e
  // IBS/CBS group at the end of Servico are ours alone.
  EXPECT_EQ(EsquemaNFSe(LoteEloTech(Sem(Sem(r.Xml, "CSTPisCofins"), "IBSCBS")), "ELOTECH/nfse_v2_03.xsd"), "");
  TNFSe lida;
  auto leitor = CriarLeitorABRASFv2(p, "TNFSeR_EloTech203");
  ASSERT_NE(leitor, nullptr);
  leitor->NFSe = &lida;
  leitor->SetArquivo(r.Xml);
  ASSERT_TRUE(leitor->LerXml());
  ASSERT_EQ(lida.Servico.ItemServico.Count(), 2);
  EXPECT_EQ(lida.Servico.ItemServico.Items(0)->DadosDeducao.CpfCnpj, "11222333000181");
  EXPECT_EQ(lida.Servico.ItemServico.Items(0)->DadosDeducao.ValorADeduzir, 10);
  EXPECT_EQ(lida.Servico.Valores.tribFed.CST, TCST::cst01);
  EXPECT_EQ(Diferencas(r.Xml, EscreverEloTech(p, lida).Xml), std::vector<std::string>{});
}

TEST(EloTech, ItemsAndDeductionsTravelInTheirIniSections) {
  TProvedorV2 p;
  TNFSe n;
  PreencherEloTech(n);
  n.Servico.ItemServico.Items(1)->DadosDeducao.TipoDeducao = TTipoDeducao::tdValor;
  n.Servico.ItemServico.Items(1)->DadosDeducao.CpfCnpj = "12345678909";
  n.Servico.ItemServico.Items(1)->DadosDeducao.ValorADeduzir = 3.5;
  n.Servico.ItemServico.Items(1)->Descricao = "Linha 1\r\nLinha 2";
  auto w = CriarEscritorABRASFv2(p, "TNFSeW_Elotech203");
  w->NFSe = &n;
  vero::rtl::TMemIniFile ini;
  w->GerarINIItensServico(ini);
  EXPECT_EQ(ini.ReadString("Itens002", "Descricao", ""), "Linha 1;Linha 2");
  EXPECT_EQ(ini.ReadString("DadosDeducao002", "CpfCnpj", ""), "12345678909");
  auto r = std::unique_ptr<TNFSeR_EloTech203>(
      static_cast<TNFSeR_EloTech203*>(CriarLeitorABRASFv2(p, "TNFSeR_EloTech203").release()));
  TNFSe lida;
  r->NFSe = &lida;
  r->LerINIItens(ini);
  ASSERT_EQ(lida.Servico.ItemServico.Count(), 2);
  const TItemServicoCollectionItem& segundo = *lida.Servico.ItemServico.Items(1);
  EXPECT_EQ(segundo.Descricao, "Linha 1\r\nLinha 2");
  EXPECT_EQ(segundo.DadosDeducao.TipoDeducao, TTipoDeducao::tdValor);
  EXPECT_EQ(segundo.DadosDeducao.ValorADeduzir, 3.5);
  EXPECT_EQ(lida.Servico.ItemServico.Items(0)->DadosDeducao.NumeroNotaFiscalReferencia, "77");
  // An item whose deduction kind is the first still has its section.
  TNFSe semDeducao;
  PreencherV2(semDeducao);
  NovoItem(semDeducao, 1);
  w->NFSe = &semDeducao;
  vero::rtl::TMemIniFile outro;
  w->GerarINIItensServico(outro);
  EXPECT_TRUE(outro.SectionExists("DadosDeducao001"));
  // No items, no item sections.
  TNFSe vazia;
  PreencherV2(vazia);
  w->NFSe = &vazia;
  vero::rtl::TMemIniFile nada;
  w->GerarINIItensServico(nada);
  EXPECT_FALSE(nada.SectionExists("Itens001"));
  // A missing middle section ends the list; a missing deduction leaves it empty.
  ini.EraseSection("Itens002");
  ini.EraseSection("DadosDeducao001");
  TNFSe parcial;
  r->NFSe = &parcial;
  r->LerINIItens(ini);
  ASSERT_EQ(parcial.Servico.ItemServico.Count(), 1);
  EXPECT_EQ(parcial.Servico.ItemServico.Items(0)->DadosDeducao.CpfCnpj, "");
}

TEST(EloTech, TheNoteIniTextKeepsTheDeductionsOfItsItems) {
  TProvedorV2 p;
  TNFSe n;
  PreencherEloTech(n);
  auto w = CriarEscritorABRASFv2(p, "TNFSeW_Elotech203");
  w->NFSe = &n;
  const std::string texto = w->GerarIni();
  auto r = CriarLeitorABRASFv2(p, "TNFSeR_EloTech203");
  TNFSe lida;
  r->NFSe = &lida;
  r->SetArquivo(texto);
  ASSERT_TRUE(r->LerIni());
  ASSERT_EQ(lida.Servico.ItemServico.Count(), 2);
  EXPECT_EQ(lida.Servico.ItemServico.Items(0)->DadosDeducao.TipoDeducao, TTipoDeducao::tdMateriais);
  EXPECT_EQ(lida.Servico.ItemServico.Items(0)->DadosDeducao.CpfCnpj, "11222333000181");
  EXPECT_EQ(lida.Servico.ItemServico.Items(0)->DadosDeducao.ValorADeduzir, 10);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
