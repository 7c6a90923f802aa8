/*
 * Fills the note's service items, their deductions and the PIS/COFINS code from XML or INI, on top
 * of the shared ABRASF reader. From XML, LerListaServicos finds the list and LerItensServico adds
 * one item to the note for each element in it. From INI, LerINIItens walks the numbered sections
 * through the field tables, and LerIni goes over the deductions once more after the inherited
 * reading, when the items are already in the collection.
 */
#include "documents/nfse/layouts/EloTech/EloTechReader.h"

#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/layouts/EloTech/EloTechCampos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::documents::nfse {

namespace {

using F = TFormatoCampo;

double Decimal(const TVozuXmlNode* pai, std::string_view nome, F formato = F::fcDecimal2) {
  return LerConteudoTag(FilhoLocal(pai, nome), formato).AsDouble();
}

}  // namespace

void TNFSeR_EloTech203::LerListaServicos(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* lista = FilhoLocal(FilhoLocal(ANode, "Servico"), "ListaItensServico");
  if (lista != nullptr) LerItensServico(lista);
}

void TNFSeR_EloTech203::LerItensServico(const TVozuXmlNode* ANode) {
  bool ok = false;
  for (const TVozuXmlNode* s : ANode->ChildNodes().FindAllLocal("ItemServico")) {
    TItemServicoCollectionItem& it = *NFSe->Servico.ItemServico.New();
    it.ItemListaServico = NormatizarItemListaServico(LerTextoFilho(s, "ItemListaServico"));
    // The description is looked up from the normalised code, so the code has to be set first; the
    // XML's own description is not used.
    it.xItemListaServico = ObterDescricaoServico(it.ItemListaServico);
    it.CodigoCnae = LerTextoFilho(s, "CodigoCnae");
    it.Descricao = LerTextoFilho(s, "Descricao");
    if (!QuebradeLinha.empty())
      it.Descricao = vero::rtl::StringReplace(it.Descricao, QuebradeLinha, "\r\n", vero::rtl::rfReplaceAll);
    it.Tributavel = Provider.StrToSimNao(ok, LerTextoFilho(s, "Tributavel"));
    it.Quantidade = Decimal(s, "Quantidade", F::fcDecimal5);
    it.ValorUnitario = Decimal(s, "ValorUnitario", F::fcDecimal5);
    // The XML tags differ from the field and INI names here: ValorDesconto fills
    // DescontoIncondicionado and ValorLiquido fills ValorTotal.
    it.DescontoIncondicionado = Decimal(s, "ValorDesconto");
    it.ValorTotal = Decimal(s, "ValorLiquido");
    if (const TVozuXmlNode* d = FilhoLocal(s, "DadosDeducao")) {
      TDadosDeducao& dd = it.DadosDeducao;
      dd.TipoDeducao = Provider.StrToTipoDeducao(ok, LerTextoFilho(d, "TipoDeducao"));
      dd.CpfCnpj = LerTextoFilho(d, "Cnpj");
      // Both documents share one field: Cnpj wins and Cpf is tried only when it is empty. The
      // writer picks the tag again from the number of digits.
      if (dd.CpfCnpj.empty()) dd.CpfCnpj = LerTextoFilho(d, "Cpf");
      dd.NumeroNotaFiscalReferencia = LerTextoFilho(d, "NumeroNotaFiscalReferencia");
      dd.ValorTotalNotaFiscal = Decimal(d, "ValorTotalNotaFiscal");
      dd.PercentualADeduzir = Decimal(d, "PercentualADeduzir");
      dd.ValorADeduzir = Decimal(d, "ValorADeduzir");
    }
  }
}

void TNFSeR_EloTech203::LerValores(const TVozuXmlNode* ANode) {
  TNFSeR_ABRASFv2::LerValores(ANode);
  const TVozuXmlNode* v = FilhoLocal(ANode, "Valores");
  if (v == nullptr) return;
  bool ok = false;
  NFSe->Servico.Valores.tribFed.CST = VozuNFSeXConversao::StrToCST(ok, LerTextoFilho(v, "CSTPisCofins"));
}

void TNFSeR_EloTech203::LerINIItens(const vero::rtl::TCustomIniFile& AINIRec) {
  const TContextoIni contexto{&Provider};
  // Numbering starts at 1 and must have no gaps: with Itens001 and Itens003 the loop stops at
  // Itens002 and the third is not read.
  for (int n = 1;; ++n) {
    const std::string secao = NomeSecaoNumerada("Itens", n, 3);
    if (AINIRec.ReadString(secao, "Descricao", "FIM") == "FIM") break;
    TItemServicoCollectionItem& it = *NFSe->Servico.ItemServico.New();
    LerCamposIniNFSe<TItemServicoCollectionItem>(AINIRec, secao, it, contexto, elotech::kItens);
    LerINIDadosDeducao(AINIRec, it, n);
  }
}

void TNFSeR_EloTech203::LerINIDadosDeducao(const vero::rtl::TCustomIniFile& AINIRec,
                                           TItemServicoCollectionItem& AItem, int ANumero) {
  const std::string secao = NomeSecaoNumerada("DadosDeducao", ANumero, 3);
  // Without this test a missing section would be read as empty fields over the item's deduction.
  if (!AINIRec.SectionExists(secao)) return;
  const TContextoIni contexto{&Provider};
  LerCamposIniNFSe<TDadosDeducao>(AINIRec, secao, AItem.DadosDeducao, contexto, elotech::kDadosDeducao);
}

bool TNFSeR_EloTech203::LerIni() {
  const bool r = TNFSeR_ABRASFv2::LerIni();
  vero::rtl::TMemIniFile ini;
  vero::foundation::CarregarIniTextoOuArquivo(Arquivo(), ini);
  // The collection counts from 0 and the sections from 1, so item 0 takes DadosDeducao001.
  for (int i = 0; i < NFSe->Servico.ItemServico.Count(); ++i)
    LerINIDadosDeducao(ini, *NFSe->Servico.ItemServico.Items(i), i + 1);
  return r;
}

}  // namespace vero::documents::nfse
