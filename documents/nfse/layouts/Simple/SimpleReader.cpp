/*
 * Reads Simple's "Nota" into the note object: header, taker, federal taxes, services and
 * observations, in that order. Elements are looked up by name under the root, so their order in
 * the XML does not matter, but the order of the statements does where a total is made from amounts
 * read just before it. What the document does not carry, such as the net value, the sum of the
 * withheld taxes and the item quantities, is worked out here.
 */
#include "documents/nfse/layouts/Simple/SimpleReader.h"

#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/layouts/Comum/LeituraXml.h"

namespace vero::documents::nfse {

namespace {

using F = TFormatoCampo;

// A short name for the shared decimal reader, used for amounts and rates alike.
constexpr auto& Decimal = LerDecimal10Filho;

// Reads a child element as a date in the fcData format, the one the writer's date rows use.
TDateTime Data(const TVozuXmlNode* pai, std::string_view nome) {
  return LerConteudoTag(FilhoLocal(pai, nome), F::fcData).AsDateTime();
}

}  // namespace

bool TNFSeR_Simple::LerXmlNfse(const TVozuXmlNode& ARaiz) {
  const TVozuXmlNode* r = &ARaiz;
  NFSe->Prestador.IdentificacaoPrestador.CNPJCPF = LerTextoFilho(r, "sContribuinte");
  NFSe->IdentificacaoRps.Numero = LerTextoFilho(r, "iRecibo");
  NFSe->dhRecebimento = Data(r, "dDataRecibo");
  NFSe->Numero = LerTextoFilho(r, "iNota");
  NFSe->SeriePrestacao = LerTextoFilho(r, "sSerie");
  NFSe->DataEmissao = Data(r, "dDataEmissao");
  // No element is read for the competence, so the issue date stands in for it.
  NFSe->Competencia = NFSe->DataEmissao;
  NFSe->CodigoVerificacao = LerTextoFilho(r, "sCodigoVerificador");
  // "C" is the system's replaced note, not a cancelled one.
  const std::string situacao = LerTextoFilho(r, "sSituacao");
  NFSe->SituacaoNfse = situacao == "C" ? TStatusNFSe::snSubstituido : TStatusNFSe::snNormal;
  TDadosServico& s = NFSe->Servico;
  TValores& v = s.Valores;
  v.ValorServicos = Decimal(r, "nValorTotal");
  v.ValorIss = Decimal(r, "nValorIss");
  v.BaseCalculo = Decimal(r, "nValorBaseCalculo");
  // The discounts are not read from this document; those the note object already holds are taken
  // off the total but not off the net value. With services of 1000 and a discount of 50 the net
  // value is 1000 and the total 950.
  v.ValorLiquidoNfse = v.ValorServicos;
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
  // Without the group the taker in the note object is left as it was.
  if (const TVozuXmlNode* t = FilhoLocal(r, "tTomador")) {
    TDadosTomador& tom = NFSe->Tomador;
    tom.IdentificacaoTomador.CNPJCPF = LerTextoFilho(t, "sCPFTomador");
    tom.RazaoSocial = LerTextoFilho(t, "sNomeTomador");
    tom.Endereco.xMunicipio = LerTextoFilho(t, "sCidadeTomador");
    tom.Endereco.Endereco = LerTextoFilho(t, "sEnderecoTomador");
    tom.Endereco.UF = LerTextoFilho(t, "sUfTomador");
    tom.Contato.Email = LerTextoFilho(t, "sEmailTomador");
    tom.TomadorExterior = LerTextoFilho(t, "sTipoTomador") == "E" ? TnfseSimNao::snSim : TnfseSimNao::snNao;
  }
  v.AliquotaIr = Decimal(r, "nIrAliquota");
  v.ValorIr = Decimal(r, "nIrValor");
  v.ValorPis = Decimal(r, "nPisPasep");
  v.ValorCofins = Decimal(r, "nCofins");
  v.ValorInss = Decimal(r, "nInss");
  v.ValorCsll = Decimal(r, "nCsll");
  // Needs the five amounts above: 6.50 + 30 + 0 + 15 + 10 gives 61.50.
  v.RetencoesFederais = v.ValorPis + v.ValorCofins + v.ValorInss + v.ValorIr + v.ValorCsll;
  if (const TVozuXmlNode* itens = FilhoLocal(r, "tItens")) {
    for (const TVozuXmlNode* e : itens->ChildNodes().FindAllLocal("Itens")) {
      TItemServicoCollectionItem& it = *s.ItemServico.New();
      // The code is normalized first because the description is looked up with the normalized
      // form.
      it.ItemListaServico = NormatizarItemListaServico(LerTextoFilho(e, "iServico"));
      it.xItemListaServico = ObterDescricaoServico(it.ItemListaServico);
      it.ValorUnitario = Decimal(e, "nValorServico");
      it.Descricao = ComQuebrasRestauradas(LerTextoFilho(e, "sDescricao"));
      it.Aliquota = Decimal(e, "nAliquota");
      it.ValorISS = Decimal(e, "nValorIss");
      it.ValorTotal = Decimal(e, "nValorTotal");
      // No unit value: no quantity, rather than a division by zero.
      it.Quantidade = it.ValorUnitario != 0 ? it.ValorTotal / it.ValorUnitario : 0;
      // The service has a single CNAE while the document repeats it per item, so the last item's
      // stays.
      s.CodigoCnae = LerTextoFilho(e, "sCNAE");
    }
  }
  // The writer cuts the text every 100 characters, even inside a word, so the pieces are joined
  // with nothing between them: 250 characters come back from 100 + 100 + 50. Line breaks are
  // restored after joining, since a break mark may have been split between two pieces. The ten
  // must match the writer's limit.
  std::string obs;
  for (int i = 1; i <= 10; ++i) obs += LerTextoFilho(r, "sObservacao" + std::to_string(i));
  NFSe->OutrasInformacoes = ComQuebrasRestauradas(obs);
  // Takes no arguments, so whatever it uses of the note has to be filled in by now.
  DefinirLinkNFSe();
  return true;
}

}  // namespace vero::documents::nfse
