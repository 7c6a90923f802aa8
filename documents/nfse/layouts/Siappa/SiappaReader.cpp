/*
 * Copies an issued Siappa note into NFSe: the issuer's document comes from the header, everything
 * else from the single detail record. LerXmlNfse walks down to that record and passes it to
 * LerTomador for the taker's fields, which sit flat in the same record. A missing header or record
 * ends the reading early but still counts as success.
 */
#include "documents/nfse/layouts/Siappa/SiappaReader.h"

#include "documents/core/xml/VozuXmlReader.h"
#include "foundation/dates/VozuUtilDateTime.h"

namespace vero::documents::nfse {

bool TNFSeR_Siappa::LerXmlNfse(const TVozuXmlNode& ARaiz) {
  const TVozuXmlNode* cabecalho = FilhoLocal(&ARaiz, "cabecalho");
  if (cabecalho == nullptr) return true;
  TNFSe& n = *NFSe;
  n.Prestador.IdentificacaoPrestador.CNPJCPF = LerTextoFilho(cabecalho, "Cab_CNPJ");
  const TVozuXmlNode* r = FilhoLocal(FilhoLocal(&ARaiz, "Detalhes_NFS_e"), "Reg_NFS_E");
  // By now the issuer's document is already stored, so a note without a detail record is left
  // partly filled.
  if (r == nullptr) return true;
  // Day comes first and NN stands for minutes, as MM is the month: "05/03/2024 14:30:00" is 5
  // March, half past two.
  n.DataEmissao = vero::foundation::TextoParaDataFormato(LerTextoFilho(r, "NFS_E_DATA_HORA_CAD"), "DD/MM/YYYY HH:NN:SS");
  n.Competencia = n.DataEmissao;
  n.Numero = LerTextoFilho(r, "NFS_E_NRO");
  n.SeriePrestacao = LerTextoFilho(r, "NFS_E_SERIE");
  n.CodigoVerificacao = LerTextoFilho(r, "NFS_E_COD_VALIDACAO");
  // Only "C" means cancelled; a missing or different status counts as normal.
  n.SituacaoNfse = LerTextoFilho(r, "NFS_E_STATUS") == "C" ? TStatusNFSe::snCancelado : TStatusNFSe::snNormal;
  LerTomador(r);
  n.Servico.Discriminacao = ComQuebrasRestauradas(LerTextoFilho(r, "NFS_E_DES_DET"));
  TValores& v = n.Servico.Valores;
  v.ValorServicos = LerDecimalFilho(r, "NFS_E_VLR_BRUTO");
  v.ValorIss = LerDecimalFilho(r, "NFS_E_VLR_ISSQN");
  v.BaseCalculo = LerDecimalFilho(r, "NFS_E_VLR_BASE_CALC");
  v.Aliquota = LerDecimalFilho(r, "NFS_E_ALQ_APL");
  v.ValorLiquidoNfse = v.ValorServicos;
  // The discounts are not read from this layout, so whatever the note already holds is subtracted:
  // gross 100 with both at zero gives 100.
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
  n.OutrasInformacoes = ComQuebrasRestauradas(LerTextoFilho(r, "NFS_E_DES_RES"));
  // Kept after the number and verification code are stored, so the link step finds them in the
  // note.
  DefinirLinkNFSe();
  return true;
}

void TNFSeR_Siappa::LerTomador(const TVozuXmlNode* ARegistro) {
  // Fills the note directly and expects a non-null record, which LerXmlNfse has checked.
  TDadosTomador& t = NFSe->Tomador;
  t.IdentificacaoTomador.CNPJCPF = LerTextoFilho(ARegistro, "NFS_E_TOM_CPF_CNPJ");
  t.RazaoSocial = LerTextoFilho(ARegistro, "NFS_E_TOM_NOME_RSO");
  t.Endereco.TipoLogradouro = LerTextoFilho(ARegistro, "NFS_E_TOM_END_TLG");
  t.Endereco.Endereco = LerTextoFilho(ARegistro, "NFS_E_TOM_END_LOG");
  t.Endereco.Numero = LerTextoFilho(ARegistro, "NFS_E_TOM_END_NRO");
  t.Endereco.Complemento = LerTextoFilho(ARegistro, "NFS_E_TOM_END_COM");
  t.Endereco.Bairro = LerTextoFilho(ARegistro, "NFS_E_TOM_END_BAI");
  t.Endereco.CEP = LerTextoFilho(ARegistro, "NFS_E_TOM_END_CEP");
  t.Endereco.xMunicipio = LerTextoFilho(ARegistro, "NFS_E_TOM_END_CID");
  t.Endereco.UF = LerTextoFilho(ARegistro, "NFS_E_TOM_END_UF");
  t.Endereco.xPais = LerTextoFilho(ARegistro, "NFS_E_TOM_PAIS_NOM");
}

}  // namespace vero::documents::nfse
