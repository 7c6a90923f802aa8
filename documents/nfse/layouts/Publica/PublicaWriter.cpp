// The Publica RPS; element tables in PublicaCampos.h.

#include "documents/nfse/layouts/Publica/PublicaWriter.h"

#include "documents/nfse/layouts/Comum/PisCofins.h"
#include "documents/nfse/layouts/Publica/PublicaCampos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using namespace publica;  // NOLINT: the layout's tables
namespace fnd = vero::foundation;

// Passes a null parent on as a null child, so callers can look up a group without testing its
// parent first. The match is on the local name, so a namespace prefix in the document makes no
// difference.
const TVozuXmlNode* Filho(const TVozuXmlNode* pai, std::string_view nome) {
  return pai == nullptr ? nullptr : pai->ChildNodes().FindLocal(nome);
}

// A text made of blanks counts as not filled. Only the test trims: the value itself is written as
// it stands.
bool Preenchido(const std::string& t) { return !vero::rtl::Trim(t).empty(); }

// The address shared by the recipient and the property.
struct TEnderecoPublica {
  // Both callers fill this struct by position, so the order of the fields is part of the contract.
  // Swapping two neighbouring strings, such as Uf and Municipio, would still compile and would put
  // each value in the other's element.
  std::string Cep, Logradouro, Numero, Bairro, Complemento;
  int32_t CodigoPais = 0;
  std::string Uf, Municipio;
  int32_t CodigoMunicipio = 0;
};

// Writes the address in the layout's fixed order. Each element is passed with a minimum occurrence
// of 0, so the decision whether an address is wanted at all stays with the callers,
// GerarDestinatario and GerarDadosImovel.
std::unique_ptr<TVozuXmlNode> GerarEndereco(TVozuXmlWriter& w, const TEnderecoPublica& e) {
  auto no = w.CreateElement("Endereco");
  auto texto = [&](std::string_view tag, int16_t min, int16_t max, const std::string& v) {
    no->AppendChild(w.AddCampo(F::fcTexto, "#1", tag, min, max, 0, v, ""));
  };
  auto inteiro = [&](std::string_view tag, int16_t min, int16_t max, int32_t v) {
    no->AppendChild(w.AddCampo(F::fcInteiro, "#1", tag, min, max, 0, v, ""));
  };
  texto("Cep", 8, 8, e.Cep);
  texto("Logradouro", 1, 255, e.Logradouro);
  texto("Numero", 1, 60, e.Numero);
  texto("Bairro", 1, 60, e.Bairro);
  texto("Complemento", 1, 156, e.Complemento);
  inteiro("CodigoPais", 4, 4, e.CodigoPais);
  texto("Uf", 2, 2, e.Uf);
  texto("DescricaoMunicipio", 1, 100, e.Municipio);
  inteiro("CodigoMunicipio", 7, 7, e.CodigoMunicipio);
  return no;
}

}  // namespace

std::unique_ptr<TVozuXmlNode> TNFSeW_Publica::GerarServico() {
  // The ABRASF group is built first and the Publica elements are appended, so they come after the
  // shared ones.
  auto no = TNFSeW_ABRASFv1::GerarServico();
  const TDadosServico& s = NFSe->Servico;
  no->AppendChild(AddCampo(F::fcInteiro, "#1", "CodigoMunicipioLocalPrestacao", 7, 7, 0, s.cMunPrestacao, ""));
  // The country is that of the provider's address, not a field of the service.
  no->AppendChild(
      AddCampo(F::fcInteiro, "#1", "CodigoPais", 4, 4, 0, NFSe->Prestador.Endereco.CodigoPais, "Código do País"));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "cNBS", 1, 10, 0, s.CodigoNBS, ""));
  // Without a currency the whole group is left out; otherwise its required rows would be written
  // for a service that has no foreign trade.
  if (s.ComExterior.tpMoeda > 0) no->AppendChild(GerarGrupo(*this, "comExt", s.ComExterior, kComExt));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Publica::GerarValores() {
  auto no = TNFSeW_ABRASFv1::GerarValores();
  const TValores& v = NFSe->Servico.Valores;
  const TtribFed& f = v.tribFed;
  // Like the two groups below, this goes behind the elements of the shared values group.
  no->AppendChild(AddCampo(F::fcTexto, "#1", "UnidadeServico", 1, 5, 0, v.UnidadeServico, ""));
  // The retentions only open the group; it holds the PIS/COFINS part alone.
  if (f.vRetCP > 0 || f.vRetIRRF > 0 || f.vRetCSLL > 0 || f.CST != TCST::cstVazio) {
    auto fed = CreateElement("TributosFederais");
    // With a vRetIRRF of 10 and an empty CST, TributosFederais is created but gets no child; with
    // a CST it holds PisCofins.
    if (f.CST != TCST::cstVazio)
      fed->AppendChild(GerarPisCofins(*this, f, {"PisCofins", "CST", "", kPisCofins, "TipoRetencaoPisCofins", ""}));
    no->AppendChild(std::move(fed));
  }
  // The kind of immunity goes out only when the ISSQN taxation is immunity; for any other taxation
  // the group is left out.
  if (v.tribMun.tribISSQN == TtribISSQN::tiImunidade) {
    auto mun = CreateElement("tribMun");
    mun->AppendChild(AddCampo(F::fcTexto, "#1", "tpImunidade", 1, 1, 0,
                              VozuNFSeXConversao::tpImunidadeToStr(v.tribMun.tpImunidade), ""));
    no->AppendChild(std::move(mun));
  }
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Publica::GerarEnderecoTomador() {
  const TEndereco& e = NFSe->Tomador.Endereco;
  // Six fields decide whether there is an address. A complement, a city name or a country code
  // alone does not open the group, and the result is then null.
  if (e.Endereco.empty() && e.Numero.empty() && e.Bairro.empty() && e.CodigoMunicipio.empty() && e.UF.empty() &&
      e.CEP.empty())
    return nullptr;
  auto no = CreateElement("Endereco");
  no->AppendChild(AddCampo(F::fcTexto, "#39", "Endereco", 1, 125, 0, e.Endereco, "Logradouro"));
  no->AppendChild(AddCampo(F::fcTexto, "#40", "Numero", 1, 10, 0, e.Numero, "Número do Logradouro"));
  no->AppendChild(
      AddCampo(F::fcTexto, "#41", "Complemento", 1, 60, OcorrComplementoTomador, e.Complemento, "Complemento"));
  no->AppendChild(AddCampo(F::fcTexto, "#42", "Bairro", 1, 60, 0, e.Bairro, "Bairro"));
  // The city and postal codes are reduced to digits to fit their fixed sizes: "01310-100" becomes
  // "01310100", which has the 8 characters asked for by Cep.
  no->AppendChild(AddCampo(F::fcTexto, "#43", "CodigoMunicipio", 7, 7, 0, fnd::OnlyNumber(e.CodigoMunicipio),
                           "Código IBGE do município"));
  no->AppendChild(AddCampo(F::fcTexto, "#44", "Uf", 2, 2, 0, e.UF, "Sigla da UF"));
  no->AppendChild(AddCampo(F::fcTexto, "#45", "Cep", 8, 8, 0, fnd::OnlyNumber(e.CEP), "CEP"));
  // The country is written for the city code 9999999, compared after the reduction to digits, or
  // when the settings make it required. In the first case alone the field keeps the occurrence
  // from the settings.
  if (fnd::OnlyNumber(e.CodigoMunicipio) == "9999999" || OcorrCodigoPaisTomador == 1)
    no->AppendChild(
        AddCampo(F::fcInteiro, "#45", "CodigoPais", 4, 4, OcorrCodigoPaisTomador, e.CodigoPais, "Código do País"));
  no->AppendChild(AddCampo(F::fcTexto, "#46", "Municipio", 1, 60, 0, e.xMunicipio, ""));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Publica::GerarConstrucaoCivil() {
  const TDadosConstrucaoCivil& c = NFSe->ConstrucaoCivil;
  const int tipo = c.TipoIdentificacaoObra;
  // Only the identification types 1 and 2 produce the group; with any other value, 0 included, the
  // works data is dropped and the result is null.
  if (tipo != 1 && tipo != 2) return nullptr;
  const TEndereco& e = c.Endereco;
  auto no = CreateElement("ConstrucaoCivil");
  no->AppendChild(AddCampo(F::fcInteiro, "#51", "TipoIdentificacaoObra", 1, 1, 1, tipo, "Tipo Identificação Obra"));
  // The type selects how the works is identified: 2 goes with the code, 1 with the full address
  // below. A code filled in under type 1 is not written.
  if (tipo == 2 && Preenchido(c.CodigoObra))
    no->AppendChild(AddCampo(F::fcTexto, "#52", "CodigoObra", 1, 15, 1, c.CodigoObra, "Código da Obra"));
  if (Preenchido(c.Art)) no->AppendChild(AddCampo(F::fcTexto, "#53", "Art", 1, 15, 1, c.Art, "Arte"));
  // Either the postal code or the street opens the full address. Once open, its elements are
  // required except Complemento and CodigoPais.
  if (tipo == 1 && (Preenchido(e.CEP) || Preenchido(e.Endereco))) {
    auto end = CreateElement("EnderecoCompleto");
    end->AppendChild(AddCampo(F::fcTexto, "#60", "Cep", 8, 8, 1, e.CEP, "Cep do endereço da obra"));
    end->AppendChild(AddCampo(F::fcTexto, "#61", "Logradouro", 1, 125, 1, e.Endereco, "Endereço da obra"));
    end->AppendChild(AddCampo(F::fcTexto, "#62", "Numero", 1, 10, 1, e.Numero, "Número do endereço da obra"));
    end->AppendChild(AddCampo(F::fcTexto, "#63", "Bairro", 1, 60, 1, e.Bairro, "Bairro do endereço da obra"));
    end->AppendChild(
        AddCampo(F::fcTexto, "#64", "CodigoMunicipio", 1, 7, 1, e.CodigoMunicipio, "Código do município da obra"));
    end->AppendChild(
        AddCampo(F::fcTexto, "#65", "Complemento", 0, 60, 0, e.Complemento, "Complemento do endereço da obra"));
    end->AppendChild(AddCampo(F::fcTexto, "#66", "Uf", 2, 2, 1, e.UF, "UF do endereço da obra"));
    end->AppendChild(AddCampo(F::fcInteiro, "#67", "CodigoPais", 4, 4, 0, e.CodigoPais, "Código do País"));
    no->AppendChild(std::move(end));
  }
  // This single-line address does not depend on the type. A type 1 works with a street therefore
  // carries it twice, in EnderecoCompleto and here, while type 2 carries it only here.
  if (Preenchido(e.Endereco))
    no->AppendChild(AddCampo(F::fcTexto, "#53", "Endereco", 1, 100, 1, e.Endereco, "Endereço da obra"));
  if (Preenchido(c.inscImobFisc))
    no->AppendChild(AddCampo(F::fcTexto, "#54", "Cib", 1, 60, 1, c.inscImobFisc, "Inscricao imobiliária da obra"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Publica::GerarCondicaoPagamento() {
  // No instalments means no group, so an empty CondicaoPagamento is never produced here.
  if (NFSe->CondicaoPagamento.Parcelas.Count() == 0) return nullptr;
  auto no = CreateElement("CondicaoPagamento");
  // The nodes are moved because each has a single owner; after the loop they belong to the group.
  for (auto& p : GerarParcelas()) no->AppendChild(std::move(p));
  return no;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFSeW_Publica::GerarParcelas() {
  const TParcelasCollection& parcelas = NFSe->CondicaoPagamento.Parcelas;
  std::vector<std::unique_ptr<TVozuXmlNode>> nos;
  nos.reserve(static_cast<size_t>(parcelas.Count()));
  for (int i = 0; i < parcelas.Count(); ++i) {
    const TParcelasCollectionItem& p = *parcelas.Items(i);
    auto no = CreateElement("Parcelas");
    // The provider supplies the text of the payment condition, since the codes are its own. It is
    // added before the table rows so that Condicao stays the first child.
    no->AppendChild(AddCampo(F::fcTexto, "#53", "Condicao", 1, 15, 1, Provider.CondicaoPagamentoToStr(p.Condicao),
                             "Forma de Pagamento"));
    GerarCampos(*this, *no, p, kParcela);
    nos.push_back(std::move(no));
  }
  // The limit of 10 is only handed to the alert check; the list is not cut. Twelve instalments
  // still give twelve nodes.
  AlertarOcorrencias("#54", "Parcelas", "", parcelas.Count(), 10);
  return nos;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Publica::GerarDestinatario() {
  const TDadosdaPessoa& d = NFSe->IBSCBS.dest;
  // The company name decides: without it there is no recipient group, even when a document number
  // or an address is filled.
  if (d.RazaoSocial.empty()) return nullptr;
  auto no = CreateElement("Destinatario");
  const std::string documento = fnd::OnlyAlphaNum(vero::rtl::Trim(d.CNPJCPF));
  // The type follows from the length of the cleaned document: empty gives "0", up to 11 characters
  // "1", longer "2". For example "123.456.789-09" is reduced to 11 characters and gives "1", and a
  // CNPJ with its 14 gives "2". A filled NIF then overrides any of these with "3".
  std::string tipo = documento.empty() ? "0" : documento.size() <= 11 ? "1" : "2";
  if (!d.NIF.empty()) tipo = "3";
  no->AppendChild(AddCampo(F::fcTexto, "#1", "TipoDestinatario", 1, 1, 0, tipo, ""));
  if (!d.CNPJCPF.empty())
    no->AppendChild(AddCampo(F::fcTexto, "#1", "Identificacao", 1, 14, 1, d.CNPJCPF, ""));
  else if (!d.NIF.empty())
    no->AppendChild(AddCampo(F::fcTexto, "#1", "Identificacao", 1, 20, 1, d.NIF, ""));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "TipoServico", 1, 1, 0, d.TipoServico, ""));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "Nome", 1, 300, 1, d.RazaoSocial, ""));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "Fone", 6, 20, 0, d.Telefone, ""));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "Email", 1, 80, 0, d.Email, ""));
  const Tender& e = d.Endereco;
  // A national or a foreign postal code is needed to open the address; a street alone is not
  // enough. The values are listed in the order of the TEnderecoPublica fields.
  if (!e.endNac.CEP.empty() || !e.endExt.cEndPost.empty())
    no->AppendChild(GerarEndereco(*this, {e.endNac.CEP, e.Logradouro, e.Numero, e.Bairro, e.Complemento,
                                          e.endExt.CodigoPais, e.UF, e.xMunicipio, e.endNac.CodigoMunicipio}));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Publica::GerarDadosImovel() {
  const TDadosimovel& i = NFSe->IBSCBS.imovel;
  const TenderImovel& e = i.Endereco;
  // The property is written when it has a CIB or one of the two postal codes. The registration
  // inscImobFisc is not enough by itself and goes out only alongside one of them.
  if (i.cCIB.empty() && e.CEP.empty() && e.endExt.cEndPost.empty()) return nullptr;
  auto no = CreateElement("Imovel");
  // The type is derived from the address: "2" when a foreign postal code is present, "1" in all
  // other cases, including a property known only by its CIB.
  no->AppendChild(AddCampo(F::fcTexto, "#1", "TipoImovel", 1, 1, 0, e.endExt.cEndPost.empty() ? "1" : "2", ""));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "InscImob", 1, 30, 0, i.inscImobFisc, ""));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "CIB", 1, 8, 0, i.cCIB, ""));
  // The property's address has no city name in the note.
  if (!e.CEP.empty() || !e.endExt.cEndPost.empty())
    no->AppendChild(GerarEndereco(
        *this,
        {e.CEP, e.Logradouro, e.Numero, e.Bairro, e.Complemento, e.endExt.CodigoPais, e.UF, {}, e.CodigoMunicipio}));
  return no;
}

void TNFSeR_Publica::LerInfNfse(const TVozuXmlNode* ANode) {
  // The shared reader fills the note first; the instalments are then added from the same InfNfse
  // element. ANode is the parent of that element, not the element itself.
  TNFSeR_ABRASFv1::LerInfNfse(ANode);
  if (const TVozuXmlNode* inf = Filho(ANode, "InfNfse")) LerCondicaoPagamento(inf);
}

void TNFSeR_Publica::LerCondicaoPagamento(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* cp = Filho(ANode, "CondicaoPagamento");
  // A document without the group leaves the instalments of the note as they are.
  if (cp == nullptr) return;
  for (const TVozuXmlNode* no : cp->ChildNodes().FindAllLocal("Parcelas")) {
    TParcelasCollectionItem& p = *NFSe->CondicaoPagamento.Parcelas.New();
    bool ok = false;
    // The success flag is required by the call but not examined, so a condition the provider does
    // not know does not stop the reading here.
    p.Condicao = Provider.StrToCondicaoPagamento(ok, LerTextoFilho(no, "Condicao"));
    // Reads through the table the writer uses, matching local names, so Parcela, Valor and
    // DataVencimento keep one definition for both directions.
    LerCampos(p, no, kParcela, TBuscaCampo::NomeLocal);
  }
}

void TNFSeR_Publica::LerConstrucaoCivil(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* no = Filho(ANode, "ConstrucaoCivil");
  // When the group is absent the works data of the note is left untouched.
  if (no == nullptr) return;
  TDadosConstrucaoCivil& c = NFSe->ConstrucaoCivil;
  c.TipoIdentificacaoObra = LerInteiroFilho(no, "TipoIdentificacaoObra");
  c.CodigoObra = LerTextoFilho(no, "CodigoObra");
  c.Art = LerTextoFilho(no, "Art");
  // The address parts are taken from EnderecoCompleto only when it is present, under the same
  // element names GerarConstrucaoCivil writes.
  if (const TVozuXmlNode* e = Filho(no, "EnderecoCompleto")) {
    TEndereco& d = c.Endereco;
    d.CEP = LerTextoFilho(e, "Cep");
    d.Endereco = LerTextoFilho(e, "Logradouro");
    d.Numero = LerTextoFilho(e, "Numero");
    d.Bairro = LerTextoFilho(e, "Bairro");
    d.CodigoMunicipio = LerTextoFilho(e, "CodigoMunicipio");
    d.Complemento = LerTextoFilho(e, "Complemento");
    d.UF = LerTextoFilho(e, "Uf");
    d.CodigoPais = LerInteiroFilho(e, "CodigoPais");
  }
  // The element is called Cib, but its value belongs to inscImobFisc, the same field the writer
  // takes it from.
  c.inscImobFisc = LerTextoFilho(no, "Cib");
}

}  // namespace vero::documents::nfse
