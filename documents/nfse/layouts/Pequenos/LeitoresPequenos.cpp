/*
 * Fills the parts of a note that some providers send differently from the shared ABRASF 2 layout.
 * Two of the classes call the base method first and add to its result; the others replace it, so
 * whatever the base would have read there has to be read here. The results land in the note behind
 * NFSe. The address readers with their own city lookup follow one order: the plain fields, then
 * city name and State from the city code, then, for a taker, the foreign address, which may
 * overwrite street, country and State.
 */
#include "documents/nfse/layouts/Pequenos/LeitoresPequenos.h"

#include <fstream>
#include <string>

#include "documents/core/dfe/ValidadoresDFe.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::documents::nfse {

namespace {

namespace conv = VozuNFSeXConversao;
constexpr std::string_view kQuebra = "\r\n";
constexpr int32_t kCodigoPaisBrasil = 1058;

std::string Trocar(const std::string& texto, std::string_view de, std::string_view por) {
  // An empty search text returns the input untouched. The guard matters for QuebradeLinha, whose
  // content is not fixed in this function.
  return de.empty() ? texto : vero::rtl::StringReplace(texto, de, por, vero::rtl::rfReplaceAll);
}

// The street from Endereco alone, then the rest of a national address.
void LerEnderecoSemLogradouro(const TVozuXmlNode* no, TEndereco& e, bool comPais) {
  e.Endereco = LerTextoFilho(no, "Endereco");
  e.Numero = LerTextoFilho(no, "Numero");
  e.Complemento = LerTextoFilho(no, "Complemento");
  e.Bairro = LerTextoFilho(no, "Bairro");
  e.CodigoMunicipio = LerTextoFilho(no, "CodigoMunicipio");
  e.UF = LerTextoFilho(no, "Uf");
  // The taker's readers pass false, which leaves the country code to LerEnderecoExterior.
  if (comPais) e.CodigoPais = LerInteiroFilho(no, "CodigoPais");
  e.CEP = LerTextoFilho(no, "Cep");
}

// The taker's foreign address, as the shared reader takes it.
void LerEnderecoExterior(const TVozuXmlNode* no, TEndereco& e) {
  if (no == nullptr) return;
  const std::string completo = LerTextoFilho(no, "EnderecoCompletoExterior");
  // Without a full foreign address the street read from the national group stays.
  if (!completo.empty()) e.Endereco = completo;
  e.CodigoPais = LerInteiroFilho(no, "CodigoPais");
  // Zero and negative codes count as no foreign country and leave the State alone, as 1058 does; a
  // code of 2000 turns it into "EX".
  if (e.CodigoPais != kCodigoPaisBrasil && e.CodigoPais > 0) e.UF = "EX";
}

// The seven-digit code of a six-digit one; a text with other characters
// cannot be completed either.
std::string CodigoCompleto(const std::string& codigo) {
  try {
    return CodigoMunicipioComDigito(codigo);
  } catch (const std::exception&) {
    return "Codigo Invalido";
  }
}

}  // namespace

void TNFSeR_HM2203::LerServico(const TVozuXmlNode* ANode) {
  // The base reads the group first. Without a Servico element its result stands and the fields
  // below are not touched.
  TNFSeR_ABRASFv2::LerServico(ANode);
  const TVozuXmlNode* s = FilhoLocal(ANode, "Servico");
  if (s == nullptr) return;
  bool ok = false;
  TDadosServico& d = NFSe->Servico;
  d.CodigoTributacaoNacional = LerTextoFilho(s, "cTribNac");
  d.CodigoNBS = LerTextoFilho(s, "cNBS");
  d.Valores.tribMun.tribISSQN = conv::StrTotribISSQN(ok, LerTextoFilho(s, "tribISSQN"));
  d.Valores.tribMun.tpImunidade = conv::StrTotpImunidade(ok, LerTextoFilho(s, "tpImunidade"));
}

void TNFSeR_ISSe201::LerInfNfse(const TVozuXmlNode* ANode) {
  TNFSeR_ABRASFv2::LerInfNfse(ANode);
  LerXMLIBSCBSNFSe(FilhoLocal(ANode, "IBSCBS"), NFSe->infNFSe.IBSCBS);
}

void TNFSeR_ISSGoiania200::ObterCidadeArquivo(std::string_view ACodigo, std::string& ANome, std::string& AUF) const {
  ANome.clear();
  AUF.clear();
  // The file name is appended as it is, so a folder set in PastaCidades has to end with a path
  // separator.
  const std::string pasta = PastaCidades.empty() ? vero::foundation::ApplicationPath() : PastaCidades;
  std::ifstream f(pasta + "CidadesISSGoiania.txt", std::ios::binary);
  if (!f) return;
  // The table's keys lack the first digit: 1234567 is searched as 234567.
  const std::string codigo = ACodigo.empty() ? std::string() : std::string(ACodigo.substr(1));
  std::string linha;
  while (std::getline(f, linha)) {
    // Binary mode keeps the CR of a CRLF file, which would otherwise end up as the last character
    // of the State.
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    const size_t p1 = linha.find(';');
    // The whole first field must equal the code, not merely begin with it. Lines without a
    // semicolon are skipped and the first match ends the search.
    if (p1 == std::string::npos || linha.compare(0, p1, codigo) != 0) continue;
    const size_t p2 = linha.find(';', p1 + 1);
    // With no second semicolon the rest of the line is the name and the State stays empty.
    ANome = linha.substr(p1 + 1, p2 == std::string::npos ? std::string::npos : p2 - p1 - 1);
    if (p2 != std::string::npos) AUF = linha.substr(p2 + 1);
    return;
  }
}

void TNFSeR_ISSGoiania200::LerEnderecoPrestadorServico(const TVozuXmlNode* ANode, std::string_view ANome) {
  const TVozuXmlNode* no = FilhoLocal(ANode, ANome);
  if (no == nullptr) return;
  TEndereco& e = NFSe->Prestador.Endereco;
  LerEnderecoSemLogradouro(no, e, true);
  std::string uf;
  ObterCidadeArquivo(e.CodigoMunicipio, e.xMunicipio, uf);
  // A State given in the XML wins and the table only fills a gap. The city name comes from the
  // table alone and ends up empty when the code is not found.
  if (e.UF.empty()) e.UF = uf;
}

void TNFSeR_ISSGoiania200::LerEnderecoTomador(const TVozuXmlNode* ANode) {
  TEndereco& e = NFSe->Tomador.Endereco;
  if (const TVozuXmlNode* no = FilhoLocal(ANode, "Endereco")) {
    LerEnderecoSemLogradouro(no, e, false);
    std::string uf;
    ObterCidadeArquivo(e.CodigoMunicipio, e.xMunicipio, uf);
    if (e.UF.empty()) e.UF = uf;
  }
  // Runs last, so that a foreign address can replace the street and put "EX" over the State just
  // read or looked up.
  LerEnderecoExterior(FilhoLocal(ANode, "EnderecoExterior"), e);
}

// Builds the provider from two sibling groups: names, address and contact from PrestadorServico,
// document and municipal registration from Prestador. Either may be missing without affecting the
// other.
void TNFSeR_Libre204::LerPrestadorServico(const TVozuXmlNode* ANode) {
  TDadosPrestador& d = NFSe->Prestador;
  if (const TVozuXmlNode* p = FilhoLocal(ANode, "PrestadorServico")) {
    d.RazaoSocial = Trocar(LerTextoFilho(p, "RazaoSocial"), "&amp;", "&");
    d.NomeFantasia = LerTextoFilho(p, "NomeFantasia");
    LerEnderecoPrestadorServico(p, "Endereco");
    if (const TVozuXmlNode* c = FilhoLocal(p, "Contato")) {
      d.Contato.Telefone = LerTextoFilho(c, "Telefone");
      d.Contato.Email = LerTextoFilho(c, "Email");
    }
  }
  if (const TVozuXmlNode* p = FilhoLocal(ANode, "Prestador")) {
    if (const TVozuXmlNode* doc = FilhoLocal(p, "CpfCnpj")) {
      std::string cnpj = LerTextoFilho(doc, "Cnpj");
      // Cnpj takes precedence; Cpf is read only when it is empty.
      d.IdentificacaoPrestador.CNPJCPF = cnpj.empty() ? LerTextoFilho(doc, "Cpf") : cnpj;
    }
    d.IdentificacaoPrestador.InscricaoMunicipal = LerTextoFilho(p, "InscricaoMunicipal");
  }
}

void TNFSeR_SiapNet200::LerEnderecoPrestadorServico(const TVozuXmlNode* ANode, std::string_view ANome) {
  const TVozuXmlNode* no = FilhoLocal(ANode, ANome);
  if (no == nullptr) return;
  TEndereco& e = NFSe->Prestador.Endereco;
  LerEnderecoSemLogradouro(no, e, true);
  // Completed before the lookup below, which takes it as a number. The text "Codigo Invalido"
  // becomes 0 there.
  e.CodigoMunicipio = CodigoCompleto(e.CodigoMunicipio);
  std::string uf;
  e.xMunicipio = ObterNomeMunicipio(vero::rtl::StrToIntDef(e.CodigoMunicipio, 0), uf);
  if (e.UF.empty()) e.UF = uf;
}

void TNFSeR_SiapNet200::LerEnderecoTomador(const TVozuXmlNode* ANode) {
  TEndereco& e = NFSe->Tomador.Endereco;
  if (const TVozuXmlNode* no = FilhoLocal(ANode, "Endereco")) {
    LerEnderecoSemLogradouro(no, e, false);
    e.CodigoMunicipio = CodigoCompleto(e.CodigoMunicipio);
    std::string uf;
    e.xMunicipio = ObterNomeMunicipio(vero::rtl::StrToIntDef(e.CodigoMunicipio, 0), uf);
    if (e.UF.empty()) e.UF = uf;
  }
  LerEnderecoExterior(FilhoLocal(ANode, "EnderecoExterior"), e);
}

void TNFSeR_SiapNet200::LerServico(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* s = FilhoLocal(ANode, "Servico");
  if (s == nullptr) return;
  bool ok = false;
  TDadosServico& d = NFSe->Servico;
  TValores& v = d.Valores;
  // The values come first because the withheld ISS, the net value and the total at the end are
  // computed from them.
  LerValores(s);
  const std::string responsavel = LerTextoFilho(s, "ResponsavelRetencao");
  // An absent element keeps the value the note already has.
  if (!responsavel.empty()) d.ResponsavelRetencao = Provider.StrToResponsavelRetencao(ok, responsavel);
  d.ItemListaServico = NormatizarItemListaServico(LerTextoFilho(s, "ItemListaServico"));
  d.xItemListaServico = ObterDescricaoServico(d.ItemListaServico);
  d.CodigoCnae = LerTextoFilho(s, "CodigoCnae");
  d.CodigoTributacaoMunicipio = LerTextoFilho(s, "CodigoTributacaoMunicipio");
  d.CodigoNBS = LerTextoFilho(s, "CodigoNbs");
  d.Discriminacao = Trocar(LerTextoFilho(s, "Discriminacao"), QuebradeLinha, kQuebra);
  d.Descricao = d.Discriminacao;
  d.CodigoMunicipio = CodigoCompleto(LerTextoFilho(s, "CodigoMunicipio"));
  std::string uf;
  // Looked up even for an empty code ("/").
  d.MunicipioPrestacaoServico = ObterNomeMunicipio(vero::rtl::StrToIntDef(d.CodigoMunicipio, 0), uf);
  d.MunicipioPrestacaoServico += "/" + uf;
  d.CodigoPais = LerInteiroFilho(s, "CodigoPais");
  d.ExigibilidadeISS = Provider.StrToExigibilidadeISS(ok, LerTextoFilho(s, "ExigibilidadeISS"));
  d.IdentifNaoExigibilidade = LerTextoFilho(s, "IdentifNaoExigibilidade");
  // Held as a number, unlike the city of service above, so a code that cannot be completed is
  // stored as 0.
  d.MunicipioIncidencia = vero::rtl::StrToIntDef(CodigoCompleto(LerTextoFilho(s, "MunicipioIncidencia")), 0);
  d.xMunicipioIncidencia = ObterNomeMunicipio(d.MunicipioIncidencia, uf);
  d.xMunicipioIncidencia += "/" + uf;
  d.NumeroProcesso = LerTextoFilho(s, "NumeroProcesso");
  // The note starts not withheld (not the empty fourth value): the
  // element, when there, says it, as in the shared reader.
  if (FilhoLocal(s, "IssRetido")) v.IssRetido = Provider.StrToIssRetido(ok, LerTextoFilho(s, "IssRetido"));
  // Its own totals: ValorIss stays as read, withheld or not.
  v.ValorIssRetido = v.IssRetido == TnfseIssRetido::stRetencao ? v.ValorIss : 0;
  v.RetencoesFederais = v.ValorPis + v.ValorCofins + v.ValorInss + v.ValorIr + v.ValorCsll + v.ValorCpp;
  const double liquido = v.ValorServicos - v.RetencoesFederais - v.OutrasRetencoes - v.ValorIssRetido -
                         v.DescontoIncondicionado - v.DescontoCondicionado;
  // The computed net value replaces a missing or larger one, and a smaller one is kept. With
  // services of 1000, federal retentions of 50, withheld ISS of 20 and a discount of 10 it is 920:
  // a read value of 950 becomes 920, while 900 stays.
  if (v.ValorLiquidoNfse == 0 || v.ValorLiquidoNfse > liquido) v.ValorLiquidoNfse = liquido;
  // Only the discounts come off here, not the retentions: the same note gives 990.
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
}

}  // namespace vero::documents::nfse
