/*
 * Copies one returned note from its XML tree into the shared NFSe record. LerXmlNfse walks down to
 * the note's node and passes its groups to three helpers, each of which runs only if its group
 * exists. Identification comes first, then the parties, then amounts and service data. The last
 * two both write Servico.CodigoMunicipio, so their order decides which city remains.
 */
#include "documents/nfse/layouts/ISSCambe/ISSCambeReader.h"

#include <cstdio>

#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

namespace rtl = vero::rtl;

namespace {

// Trimming matters beyond tidiness: statuses and flags are compared with exact words such as
// "CANCELADA" and "true", which surrounding blanks would defeat.
std::string Texto(const TVozuXmlNode* pai, std::string_view nome) { return rtl::Trim(LerTextoFilho(pai, nome)); }
double Decimal(const TVozuXmlNode* pai, std::string_view nome) { return LerDecimalFilho(pai, nome); }

}  // namespace

// Finding no note is not an error: if a step of the path is missing, the result is still true and
// NFSe is left as it was. A caller that needs to know whether a note was read has to look at the
// record.
bool TNFSeR_ISSCambe::LerXmlNfse(const TVozuXmlNode& ARaiz) {
  const TVozuXmlNode* nfse = FilhoLocal(
      FilhoLocal(FilhoLocal(FilhoLocal(&ARaiz, "ListaDadosNFSeInfo"), "DadosNFSe"), "EspelhoXML"), "NFSe");
  if (nfse == nullptr) return true;
  if (const TVozuXmlNode* id = FilhoLocal(nfse, "identificacaoNFSe")) LerIdentificacao(id);
  if (const TVozuXmlNode* s = FilhoLocal(nfse, "substituicaoNFSe")) {
    NFSe->NfseSubstituidora = Texto(s, "NFSeSubstituta");
    NFSe->NfseSubstituida = Texto(s, "NFSeSubstituida");
  }
  if (const TVozuXmlNode* d = FilhoLocal(nfse, "dadosNFSe")) LerDadosNFSe(d);
  if (const TVozuXmlNode* d = FilhoLocal(nfse, "demaisDados")) LerDemaisDados(d);
  return true;
}

void TNFSeR_ISSCambe::LerIdentificacao(const TVozuXmlNode* ANode) {
  TNFSe& n = *NFSe;
  n.Numero = Texto(ANode, "numero");
  n.CodigoVerificacao = Texto(ANode, "codigoVerificacao");
  // Undoes one remaining level of escaping in the print link, so "a=1&amp;b=2" becomes "a=1&b=2".
  n.Link = rtl::StringReplace(Texto(ANode, "linkImpressao"), "&amp;", "&", rtl::rfReplaceAll);
  n.DataEmissao = LerConteudoTag(FilhoLocal(ANode, "dataEmissao"), TFormatoCampo::fcDataHora).AsDateTime();
  // Pads the month to two digits: "3" gives "03", and missing or non-numeric text gives "00". The
  // remainder by 100 bounds the length, so the result fits the small buffer.
  char mes[8];
  std::snprintf(mes, sizeof mes, "%02d", rtl::StrToIntDef(Texto(ANode, "mesCompetencia"), 0) % 100);
  n.Competencia = vero::foundation::TextoParaDataFormato(Texto(ANode, "anoCompetencia") + mes, "YYYY/MM/DD");
  // Taken from the local clock at the moment of reading, not from the XML, so reading the same
  // note twice gives different values.
  n.dhRecebimento = rtl::Now();
  n.SituacaoNfse = Texto(ANode, "statusNFSe") == "CANCELADA" ? TStatusNFSe::snCancelado : TStatusNFSe::snNormal;
}

// Resolves the city name from the code already stored in the address, so CodigoMunicipio and UF
// must be assigned before the call. A non-numeric code is looked up as 0. The state found with the
// city is used only when the XML gave none.
void TNFSeR_ISSCambe::LerMunicipio(TEndereco& AEndereco) const {
  std::string uf;
  AEndereco.xMunicipio = ObterNomeMunicipio(rtl::StrToIntDef(AEndereco.CodigoMunicipio, 0), uf);
  if (AEndereco.UF.empty()) AEndereco.UF = uf;
}

// Fills provider and customer independently, so either group may be absent. In both, LerMunicipio
// runs after the city code and state have been read.
void TNFSeR_ISSCambe::LerDadosNFSe(const TVozuXmlNode* ANode) {
  TNFSe& n = *NFSe;
  if (const TVozuXmlNode* p = FilhoLocal(ANode, "dadosPrestador")) {
    TDadosPrestador& pr = n.Prestador;
    pr.IdentificacaoPrestador.InscricaoMunicipal = Texto(p, "prestadorCMC");
    pr.IdentificacaoPrestador.CNPJCPF = Texto(p, "prestadorCNPJ");
    pr.RazaoSocial = Texto(p, "prestadorRazaoSocial");
    pr.NomeFantasia = Texto(p, "prestadorNomeFantasia");
    pr.Endereco.Endereco = Texto(p, "prestadorLogradouro");
    pr.Endereco.Numero = Texto(p, "prestadorNumero");
    pr.Endereco.Complemento = Texto(p, "prestadorComplemento");
    pr.Endereco.Bairro = Texto(p, "prestadorBairro");
    pr.Endereco.CEP = Texto(p, "prestadorCEP");
    pr.Endereco.CodigoMunicipio = Texto(p, "prestadorMunicipio");
    pr.Endereco.UF = Texto(p, "prestadorUF");
    LerMunicipio(pr.Endereco);
    pr.Contato.Telefone = Texto(p, "prestadorTelefone");
    pr.Contato.Email = Texto(p, "prestadorEmail");
  }
  if (const TVozuXmlNode* t = FilhoLocal(ANode, "dadosTomador")) {
    TDadosTomador& tm = n.Tomador;
    bool ok = false;
    tm.IdentificacaoTomador.TipoPessoa = Provider.StrToTipoPessoa(ok, Texto(t, "tipoTomador"));
    tm.IdentificacaoTomador.CNPJCPF = Texto(t, "tomadorCPFCNPJ");
    tm.IdentificacaoTomador.InscricaoEstadual = Texto(t, "tomadorInscricaoEstadual");
    tm.IdentificacaoTomador.InscricaoMunicipal = Texto(t, "tomadorCMC");
    tm.RazaoSocial = Texto(t, "tomadorRazaoSocial");
    tm.Endereco.Endereco = Texto(t, "tomadorLogradouro");
    tm.Endereco.Numero = Texto(t, "tomadorNumero");
    tm.Endereco.Complemento = Texto(t, "tomadorComplemento");
    tm.Endereco.Bairro = Texto(t, "tomadorBairro");
    tm.Endereco.CEP = Texto(t, "tomadorCEP");
    tm.Endereco.CodigoMunicipio = Texto(t, "tomadorMunicipio");
    tm.Endereco.UF = Texto(t, "tomadorUF");
    tm.Endereco.CodigoPais = LerInteiroFilho(t, "tomadorPais");
    LerMunicipio(tm.Endereco);
    // Provisional: LerDemaisDados runs later and replaces it with municipioPrestacao. It remains
    // when the demaisDados group is missing.
    n.Servico.CodigoMunicipio = tm.Endereco.CodigoMunicipio;
    tm.Contato.Email = Texto(t, "tomadorEmail");
  }
}

// Stores the main figures twice, in ValoresNfse and in Servico.Valores, reading base, rate and ISS
// once and copying them so that the two cannot differ.
void TNFSeR_ISSCambe::LerDemaisDados(const TVozuXmlNode* ANode) {
  TNFSe& n = *NFSe;
  n.OptanteSimplesNacional = Texto(ANode, "optanteSimplesNacional") == "true" ? TnfseSimNao::snSim : TnfseSimNao::snNao;
  n.IncentivadorCultural = Texto(ANode, "incentivoFiscal") == "true" ? TnfseSimNao::snSim : TnfseSimNao::snNao;
  TDadosServico& s = n.Servico;
  // The item code is normalised first because the description on the next line is looked up with
  // the normalised form.
  s.ItemListaServico = NormatizarItemListaServico(Texto(ANode, "servicoISS"));
  s.xItemListaServico = ObterDescricaoServico(s.ItemListaServico);
  s.Discriminacao = ComQuebrasRestauradas(Texto(ANode, "servicoDiscriminacao"));
  const double valor = Decimal(ANode, "servicoValor");
  n.ValoresNfse.ValorLiquidoNfse = valor;
  n.ValoresNfse.BaseCalculo = Decimal(ANode, "valorBaseCalculo");
  // The XML carries the rate as a fraction and the record holds a percentage: 0.03 becomes 3.
  n.ValoresNfse.Aliquota = Decimal(ANode, "aliquota") * 100;
  n.ValoresNfse.ValorIss = Decimal(ANode, "valorISS");
  TValores& v = s.Valores;
  v.ValorDeducoes = Decimal(ANode, "valorDeducao");
  v.ValorServicos = valor;
  v.BaseCalculo = n.ValoresNfse.BaseCalculo;
  v.Aliquota = n.ValoresNfse.Aliquota;
  v.ValorIss = n.ValoresNfse.ValorIss;
  v.ValorIr = Decimal(ANode, "valorIR");
  v.ValorPis = Decimal(ANode, "valorPIS");
  v.ValorCofins = Decimal(ANode, "valorCOFINS");
  v.ValorCsll = Decimal(ANode, "valorCSLL");
  v.ValorInss = Decimal(ANode, "valorINSS");
  v.IssRetido = Texto(ANode, "ISSRetido") == "false" ? TnfseIssRetido::stNormal : TnfseIssRetido::stRetencao;
  // Needs the five amounts above to be read already. For example PIS 6.50, COFINS 30, INSS 0, IR
  // 15 and CSLL 10 give 61.50.
  v.RetencoesFederais = v.ValorPis + v.ValorCofins + v.ValorInss + v.ValorIr + v.ValorCsll;
  v.ValorLiquidoNfse = Decimal(ANode, "valorLiquidoNFSe");
  // The discounts are not read from this XML, so the subtraction uses whatever the record already
  // holds for them.
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
  s.CodigoMunicipio = Texto(ANode, "municipioPrestacao");
  s.MunicipioIncidencia = LerInteiroFilho(ANode, "municipioIncidencia");
  n.OutrasInformacoes = ComQuebrasRestauradas(Texto(ANode, "outrasInformacoes"));
  bool ok = false;
  n.SituacaoTrib = Provider.StrToSituacaoTrib(ok, Texto(ANode, "ISSDevido"));
  n.OrgaoGerador.CodigoMunicipio = Texto(ANode, "municipioOrgaoGerador");
  n.OrgaoGerador.UF = Texto(ANode, "UFOrgaoGerador");
}

}  // namespace vero::documents::nfse
