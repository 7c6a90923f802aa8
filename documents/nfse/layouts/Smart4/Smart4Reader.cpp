/*
 * Fills the note from Smart4's XML along two separate paths. LerXmlNfse settles the cancellation
 * data itself and leaves the remaining fields to the shared LerNotaEmitida, steering it with a few
 * options and a callback that restores line breaks. LerXmlRps does its own mapping, element by
 * element, directly under the root. Both write into the same NFSe object and return true whatever
 * they find, so the result does not tell whether any field was present.
 */
#include "documents/nfse/layouts/Smart4/Smart4Reader.h"

#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/layouts/Comum/LeituraXml.h"
#include "documents/nfse/layouts/Comum/NotaEmitida.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using F = TFormatoCampo;
namespace fnd = vero::foundation;

// A short local name for the shared ten-decimal reader; Decimal4 below covers the one field read
// with four decimals.
constexpr auto& Decimal = LerDecimal10Filho;

double Decimal4(const TVozuXmlNode* pai, std::string_view nome) {
  return LerConteudoTag(FilhoLocal(pai, nome), F::fcDecimal4).AsDouble();
}

}  // namespace

bool TNFSeR_Smart4::LerXmlNfse(const TVozuXmlNode& ARaiz) {
  // The record may be the root or a node under it, so the lookups below go through r and not
  // through ARaiz.
  const TVozuXmlNode* r = RegistroNotaEmitida(ARaiz);
  TNFSe& n = *NFSe;
  n.NfseCancelamento.DataHora = DataHoraNotaEmitida(r, "DATACANCEL", "HORACANCEL");
  n.MotivoCancelamento = LerTextoFilho(r, "MOTIVOCANCEL");
  n.JustificativaCancelamento = LerTextoFilho(r, "JUSTCANCEL");
  // Any one of the three traces is enough: a reason without a date still marks the note as
  // cancelled. A DataHora of 0 means no date was read.
  n.NfseCancelamento.Sucesso =
      n.NfseCancelamento.DataHora > 0 || !n.MotivoCancelamento.empty() || !n.JustificativaCancelamento.empty();
  // Without a cancellation the status is left as it was, not reset.
  if (n.NfseCancelamento.Sucesso) n.SituacaoNfse = TStatusNFSe::snCancelado;
  LerNotaEmitida(n, r, {F::fcDecimal10, "PRESTCODMOBILIARIO", TEmissaoNotaEmitida::ZeradaSemDigitos},
                 [this](std::string_view texto) { return ComQuebrasRestauradas(texto); });
  return true;
}

bool TNFSeR_Smart4::LerXmlRps(const TVozuXmlNode& ARaiz) {
  const TVozuXmlNode* r = &ARaiz;
  TNFSe& n = *NFSe;
  n.NumeroLote = LerTextoFilho(r, "LOTE");
  n.IdentificacaoRps.Numero = LerTextoFilho(r, "SEQUENCIA");
  n.DataEmissao = EmissaoDoRpsEmitido(r);
  n.Situacao = LerInteiroFilho(r, "SITUACAO");
  TDadosServico& s = n.Servico;
  TValores& v = s.Valores;
  s.ItemListaServico = LerTextoFilho(r, "ATIVIDADE");
  s.Discriminacao = ComQuebrasRestauradas(LerTextoFilho(r, "OBSERVACAO"));
  // Only an exact "S" counts as withheld; "N", a lower-case "s" or an empty text all give
  // stNormal.
  v.IssRetido = LerTextoFilho(r, "RETIDO") == "S" ? TnfseIssRetido::stRetencao : TnfseIssRetido::stNormal;
  v.Aliquota = Decimal(r, "ALIQUOTAAPLICADA");
  v.ValorDeducoes = Decimal(r, "DEDUCAO");
  v.valorOutrasRetencoes = Decimal(r, "IMPOSTO");
  v.ValorIssRetido = Decimal(r, "RETENCAO");
  v.ValorPis = Decimal(r, "PIS");
  v.ValorCofins = Decimal(r, "COFINS");
  v.ValorInss = Decimal(r, "INSS");
  v.ValorIr = Decimal(r, "IR");
  v.ValorCsll = Decimal(r, "CSLL");
  TDadosTomador& t = n.Tomador;
  t.IdentificacaoTomador.CNPJCPF = LerTextoFilho(r, "CPFCNPJ");
  t.IdentificacaoTomador.InscricaoEstadual = LerTextoFilho(r, "RGIE");
  t.RazaoSocial = LerTextoFilho(r, "NOMERAZAO");
  t.NomeFantasia = LerTextoFilho(r, "NOMEFANTASIA");
  t.Endereco.CodigoMunicipio = LerTextoFilho(r, "MUNICIPIO");
  t.Endereco.Bairro = LerTextoFilho(r, "BAIRRO");
  t.Endereco.CEP = LerTextoFilho(r, "CEP");
  t.Endereco.TipoLogradouro = LerTextoFilho(r, "PREFIXO");
  t.Endereco.Endereco = LerTextoFilho(r, "LOGRADOURO");
  t.Endereco.Complemento = LerTextoFilho(r, "COMPLEMENTO");
  t.Endereco.Numero = LerTextoFilho(r, "NUMERO");
  t.Contato.Email = LerTextoFilho(r, "EMAIL");
  n.Vencimento = fnd::TextoParaDataFormato(LerTextoFilho(r, "DATAVENCIMENTO"), "DD/MM/YYYY");
  // The list is cleared only when the group exists, so without "SERVICOS" the items already in the
  // note stay. With it, a second reading replaces them and adds no duplicates.
  if (const TVozuXmlNode* servicos = FilhoLocal(r, "SERVICOS")) {
    s.ItemServico.Clear();
    for (const TVozuXmlNode* e : servicos->ChildNodes().FindAllLocal("SERVICO")) {
      TItemServicoCollectionItem& it = *s.ItemServico.New();
      it.Descricao = ComQuebrasRestauradas(LerTextoFilho(e, "DESCRICAO"));
      it.ValorUnitario = Decimal(e, "VALORUNIT");
      it.Quantidade = Decimal4(e, "QUANTIDADE");
      // The total is computed, not read, and so needs both factors set first: 2.5 units at 10.00
      // give 25.00. The discount read next is not taken off.
      it.ValorTotal = it.Quantidade * it.ValorUnitario;
      it.DescontoIncondicionado = Decimal(e, "DESCONTO");
    }
  }
  return true;
}

}  // namespace vero::documents::nfse
