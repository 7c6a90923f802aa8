// The shared ABRASF 2.0x RPS. Element lengths follow the 2.02 schema; each
// element sits under its occurrence setting (ABRASFv2Writer.h).

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Campos.h"
#include "documents/nfse/layouts/Comum/Anexar.h"
#include "documents/nfse/VozuNFSeXIni.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace fnd = vero::foundation;
using F = TFormatoCampo;

constexpr int kCodigoPaisBrasil = 1058;

}  // namespace

void TNFSeW_ABRASFv2::Configuracao() {
  TNFSeWClass::Configuracao();
  FormatoEmissao = F::fcData;
  FormatoCompetencia = F::fcData;
  static_cast<TAjustesABRASFv2&>(*this) = TAjustesABRASFv2{};
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::Campo(TFormatoCampo Tipo, std::string_view ID, std::string_view Tag,
                                                     int16_t Min, int16_t Max, int32_t Ocorrencias,
                                                     const TVariant& Valor, std::string_view Descricao) {
  return AddCampo(Tipo, ID, Tag, Min, Max, static_cast<int16_t>(Ocorrencias), Valor, Descricao);
}

std::string TNFSeW_ABRASFv2::TextoComQuebras(const std::string& texto) const {
  return fnd::ChangeLineBreak(texto, Provider.GetConfigGeral().QuebradeLinha);
}

bool TNFSeW_ABRASFv2::GerarXml() {
  if (NFSe == nullptr) return false;
  ListaDeAlertas().Clear();
  switch (VersaoNFSe) {
    case TVersaoNFSe::ve203:
      GerarNifTomador = true;
      OcorrCodigoMunicipioIntermediario = 1;
      break;
    case TVersaoNFSe::ve204:
      GerarNifTomador = true;
      GerarEnderecoExteriorTomador = true;
      OcorrCodigoMunicipioIntermediario = 1;
      break;
    default:
      GerarNifTomador = false;
      GerarEnderecoExteriorTomador = false;
      OcorrCodigoMunicipioIntermediario = -1;
      break;
  }
  SetPrefixo(PrefixoTag);
  auto raiz = CreateElement("Rps");
  // An empty namespace makes the node raise: a provider without one must
  // turn GerarNSRps off.
  if (GerarNSRps) raiz->SetNamespace(Provider.GetConfigMsgDados().XmlRps.NameSpace, PrefixoTag);
  if (FormatoDiscriminacao != TFormatoDiscriminacao::fdNenhum) TotalizarItensServico();
  raiz->AppendChild(GerarInfDeclaracaoPrestacaoServico());
  Document().SetRoot(std::move(raiz));
  return true;
}

std::string TNFSeW_ABRASFv2::DefinirNameSpaceDeclaracao() { return {}; }

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::AbrirDeclaracao() {
  const std::string ns = DefinirNameSpaceDeclaracao();
  auto no = CreateElement("InfDeclaracaoPrestacaoServico");
  if (!ns.empty()) no->SetNamespace(ns);
  DefinirIDDeclaracao();
  const std::string& atributo = Provider.GetConfigGeral().NomeAtributoId;
  if (GerarIdDeclaracao && !atributo.empty()) no->SetAttribute(atributo, NFSe->InfID.ID);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarInfDeclaracaoPrestacaoServico() {
  auto no = AbrirDeclaracao();
  GerarLinhas(*no, LinhasDeclaracao());
  return no;
}

TTabelaV2 TNFSeW_ABRASFv2::LinhasDeclaracao() const { return abrasfv2::kDeclaracao; }

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarRps() {
  auto no = CreateElement("Rps");
  const std::string& atributo = Provider.GetConfigGeral().NomeAtributoId;
  if (GerarIdRps && !atributo.empty()) {
    DefinirIDRps();
    no->SetAttribute(atributo, NFSe->InfID.ID);
    // The declaration keeps its own Id.
    DefinirIDDeclaracao();
  }
  Anexar(*no, GerarIdentificacaoRPS());
  Anexar(*no, Campo(FormatoEmissao, "#4", "DataEmissao", 10, 10, 1, TVariant::DataHora(NFSe->DataEmissao),
                    "Data de Emissão"));
  Anexar(*no, GerarStatus());
  Anexar(*no, GerarRPSSubstituido());
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarIdentificacaoRPS() {
  auto no = CreateElement("IdentificacaoRps");
  Anexar(*no,
         Campo(F::fcTexto, "#1", "Numero", 1, 15, 1, fnd::OnlyNumber(NFSe->IdentificacaoRps.Numero), "Numero do RPS"));
  Anexar(*no, Campo(F::fcTexto, "#2", "Serie", 1, 5, OcorrSerieRps, NFSe->IdentificacaoRps.Serie, "Serie do RPS"));
  Anexar(*no, GerarTipoRps());
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarTipoRps() {
  return Campo(F::fcTexto, "#3", "Tipo", 1, 1, OcorrTipoRps, Provider.TipoRPSToStr(NFSe->IdentificacaoRps.Tipo),
               "Tipo do RPS");
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarStatus() {
  return Campo(F::fcTexto, "#4", "Status", 1, 1, 1, Provider.StatusRPSToStr(NFSe->StatusRps), "Status do RPS");
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarRPSSubstituido() {
  const TIdentificacaoRps& r = NFSe->RpsSubstituido;
  if (r.Numero.empty()) return nullptr;
  auto no = CreateElement("RpsSubstituido");
  Anexar(*no, Campo(F::fcTexto, "#10", "Numero", 1, 15, 1, fnd::OnlyNumber(r.Numero), "Numero do RPS Substituido"));
  Anexar(*no, Campo(F::fcTexto, "#11", "Serie", 1, 5, 1, r.Serie, "Serie do RPS Substituido"));
  Anexar(*no, Campo(F::fcTexto, "#12", "Tipo", 1, 1, 1, Provider.TipoRPSToStr(r.Tipo), "Tipo do RPS Substituido"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarServico() {
  auto no = CreateElement("Servico");
  Anexar(*no, GerarValores());
  if (GerarDetalhesServico) GerarLinhas(*no, LinhasServico());
  return no;
}

TTabelaV2 TNFSeW_ABRASFv2::LinhasServico() const { return abrasfv2::kServico; }

void TNFSeW_ABRASFv2::GerarLinhas(TVozuXmlNode& no, TTabelaV2 linhas) {
  for (const TLinhaV2& l : linhas) {
    if (l.Grupo != nullptr) {
      l.Grupo(*this, no);
      continue;
    }
    TDescricaoCampo<TNFSeW_ABRASFv2> c = l.Campo;
    if (l.Ocorrencia != nullptr) c.Ocorrencias = l.Ocorrencia(*this);
    if (l.Ajustar != nullptr) l.Ajustar(*this, c);
    Anexar(no, GerarCampo(*this, c, *this));
  }
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarValores() {
  auto no = CreateElement("Valores");
  GerarLinhas(*no, LinhasValores());
  return no;
}

TTabelaV2 TNFSeW_ABRASFv2::LinhasValores() const { return abrasfv2::kValores; }

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarCodigoPaisServico() {
  return Campo(F::fcInteiro, "#35", "CodigoPais", 4, 4, OcorrCodigoPaisServico, NFSe->Servico.CodigoPais,
               "Código do País");
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarPrestador() {
  const TDadosPrestador& p = NFSe->Prestador;
  auto no = CreateElement("Prestador");
  if (!p.IdentificacaoPrestador.CNPJCPF.empty()) Anexar(*no, GerarCPFCNPJ(p.IdentificacaoPrestador.CNPJCPF));
  Anexar(*no, Campo(F::fcTexto, "", "RazaoSocial", 1, 150, OcorrRazaoSocialPrestador, p.RazaoSocial,
                    "Razão Social do Prestador"));
  Anexar(*no, Campo(F::fcTexto, "#35", "InscricaoMunicipal", 1, 15, 0, p.IdentificacaoPrestador.InscricaoMunicipal,
                    "Inscrição Municipal"));
  Anexar(*no, Campo(F::fcTexto, "", "Token", 1, 255, OcorrToken, WSChaveAcesso, "Token"));
  Anexar(*no, Campo(F::fcTexto, "", "Senha", 1, 255, OcorrSenha, WSSenha, "Senha"));
  Anexar(*no, Campo(F::fcTexto, "", "FraseSecreta", 1, 255, OcorrFraseSecreta, WSFraseSecr, "Frase Secreta"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarTomador() {
  const TDadosTomador& t = NFSe->Tomador;
  const TIdentificacao& id = t.IdentificacaoTomador;
  if (id.CNPJCPF.empty() && id.NIF.empty() && t.RazaoSocial.empty() && t.Endereco.Endereco.empty() &&
      t.Contato.Telefone.empty() && t.Contato.Email.empty())
    return nullptr;
  auto no = CreateElement(TagTomador);
  if (GerarNifTomador && t.Endereco.UF == "EX" && !id.NIF.empty())
    Anexar(*no, Campo(F::fcTexto, "#38", "NifTomador", 1, 40, 1, id.NIF, "NIF do Tomador"));
  Anexar(*no, GerarIdentificacaoTomador());
  Anexar(*no, Campo(F::fcTexto, "#38", "RazaoSocial", 1, 150, 0, t.RazaoSocial, "Razão Social do Tomador"));
  if (GerarEnderecoExteriorTomador && t.Endereco.CodigoPais != 0 && t.Endereco.CodigoPais != kCodigoPaisBrasil)
    Anexar(*no, GerarEnderecoExterior());
  else
    Anexar(*no, GerarEnderecoTomador());
  Anexar(*no, GerarContatoTomador());
  Anexar(*no, Campo(F::fcTexto, "#38", "InscricaoEstadual", 1, 20, OcorrInscEstadualTomadorFinal, id.InscricaoEstadual,
                    "Inscrição Estadual do Tomador"));
  Anexar(*no, Campo(F::fcTexto, "", "AtualizaTomador", 1, 1, OcorrAtualizaTomador,
                    Provider.SimNaoToStr(t.AtualizaTomador), "Atualiza Tomador"));
  Anexar(*no, Campo(F::fcTexto, "", "TomadorExterior", 1, 1, OcorrTomadorExterior,
                    Provider.SimNaoToStr(t.TomadorExterior), "Tomador Exterior"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarIdentificacaoTomador() {
  const TIdentificacao& id = NFSe->Tomador.IdentificacaoTomador;
  if (id.CNPJCPF.empty() && id.InscricaoMunicipal.empty() && id.InscricaoEstadual.empty()) return nullptr;
  auto no = CreateElement("IdentificacaoTomador");
  if (!id.CNPJCPF.empty()) Anexar(*no, GerarCPFCNPJ(id.CNPJCPF));
  Anexar(*no, Campo(F::fcTexto, "#37", "InscricaoMunicipal", 1, 15, OcorrInscMunicipalTomador, id.InscricaoMunicipal,
                    "Inscrição Municipal do Tomador"));
  Anexar(*no, Campo(F::fcTexto, "#38", "InscricaoEstadual", 1, 20, OcorrInscEstadualTomador, id.InscricaoEstadual,
                    "Inscrição Estadual do Tomador"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarEnderecoTomador() {
  const TEndereco& e = NFSe->Tomador.Endereco;
  if (e.Endereco.empty() && e.Numero.empty() && e.Bairro.empty() && e.CodigoMunicipio.empty() && e.UF.empty() &&
      e.CEP.empty())
    return nullptr;
  auto no = CreateElement("Endereco");
  GerarLinhas(*no, LinhasEnderecoTomador());
  return no;
}

TTabelaV2 TNFSeW_ABRASFv2::LinhasEnderecoTomador() const { return abrasfv2::kEnderecoDoTomador; }

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarEnderecoExterior() {
  const TEndereco& e = NFSe->Tomador.Endereco;
  if (e.Endereco.empty()) return nullptr;
  auto no = CreateElement("EnderecoExterior");
  Anexar(*no, GerarCodigoPaisTomadorExterior());
  Anexar(*no,
         Campo(F::fcTexto, "#39", "EnderecoCompletoExterior", 1, 255, 1, e.Endereco, "Endereço Completo no Exterior"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarCodigoPaisTomador() {
  return Campo(F::fcInteiro, "#44", "CodigoPais", 4, 4, OcorrCodigoPaisTomador, NFSe->Tomador.Endereco.CodigoPais,
               "Código do País");
}

// The foreign taker's country whenever it is known: a 2.04 EnderecoExterior
// without it does not pass the schema.
std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarCodigoPaisTomadorExterior() {
  return Campo(F::fcInteiro, "#38", "CodigoPais", 4, 4, 0, NFSe->Tomador.Endereco.CodigoPais, "Código do País");
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarContatoTomador() {
  const TContato& c = NFSe->Tomador.Contato;
  if (c.Telefone.empty() && c.Email.empty()) return nullptr;
  auto no = CreateElement("Contato");
  Anexar(*no,
         Campo(F::fcTexto, "#46", "Telefone", 1, 20, OcorrTelefoneTomador, fnd::OnlyNumber(c.Telefone), "Telefone"));
  Anexar(*no, Campo(F::fcTexto, "#46", "Ddd", 1, 3, OcorrDddTomador, fnd::OnlyNumber(c.DDD), "DDD"));
  Anexar(*no,
         Campo(F::fcTexto, "#46", "TipoTelefone", 1, 2, OcorrTipoTelefoneTomador, c.TipoTelefone, "Tipo Telefone"));
  Anexar(*no, Campo(F::fcTexto, "#47", "Email", 1, 80, OcorrEmailTomador, c.Email, "E-mail"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarIntermediarioServico() {
  const TDadosIntermediario& i = NFSe->Intermediario;
  if (i.IdentificacaoIntermediario.CNPJCPF.empty() && i.RazaoSocial.empty()) return nullptr;
  auto no = CreateElement(TagIntermediario);
  Anexar(*no, GerarIdentificacaoIntermediarioServico());
  Anexar(*no, Campo(F::fcTexto, "#48", "RazaoSocial", 1, 150, OcorrRazaoSocialIntermediario, i.RazaoSocial,
                    "Razão Social do Intermediário"));
  Anexar(*no, Campo(F::fcTexto, "#50", "CodigoMunicipio", 7, 7, OcorrCodigoMunicipioIntermediario,
                    fnd::OnlyNumber(i.CodigoMunicipio), "Código do Município do Intermediário"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarIdentificacaoIntermediarioServico() {
  const TIdentificacao& id = NFSe->Intermediario.IdentificacaoIntermediario;
  auto no = CreateElement("IdentificacaoIntermediario");
  if (!id.CNPJCPF.empty()) Anexar(*no, GerarCPFCNPJ(id.CNPJCPF));
  Anexar(*no, Campo(F::fcTexto, "#49", "InscricaoMunicipal", 1, 15, OcorrInscMunicipalIntermediario,
                    id.InscricaoMunicipal, "Inscrição Municipal do Intermediário"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarConstrucaoCivil() {
  const TDadosConstrucaoCivil& c = NFSe->ConstrucaoCivil;
  if (c.CodigoObra.empty() && c.Art.empty()) return nullptr;
  auto no = CreateElement("ConstrucaoCivil");
  Anexar(*no,
         Campo(F::fcTexto, "#51", "CodigoObra", 1, 15, c.CodigoObra.empty() ? 0 : 1, c.CodigoObra, "Código da Obra"));
  Anexar(*no, Campo(F::fcTexto, "#52", "Art", 1, 15, c.Art.empty() ? 0 : 1, c.Art, "Art"));
  return no;
}

void TNFSeW_ABRASFv2::GerarINIConstrucaoCivil(vero::rtl::TCustomIniFile& AINIRec) {
  const TDadosConstrucaoCivil& c = NFSe->ConstrucaoCivil;
  if (c.CodigoObra.empty()) return;
  AINIRec.WriteString("ConstrucaoCivil", "CodigoObra", c.CodigoObra);
  AINIRec.WriteString("ConstrucaoCivil", "Art", c.Art);
}

void TNFSeW_ABRASFv2::GerarINIDadosServico(vero::rtl::TCustomIniFile& AINIRec) {
  const TDadosServico& s = NFSe->Servico;
  constexpr std::string_view kSecao = "Servico";
  AINIRec.WriteString(kSecao, "ItemListaServico", s.ItemListaServico);
  AINIRec.WriteString(kSecao, "xItemListaServico", s.xItemListaServico);
  AINIRec.WriteString(kSecao, "CodigoCnae", s.CodigoCnae);
  AINIRec.WriteString(kSecao, "CodigoTributacaoMunicipio", s.CodigoTributacaoMunicipio);
  AINIRec.WriteString(kSecao, "CodigoServicoNacional", s.CodigoServicoNacional);
  AINIRec.WriteString(kSecao, "Discriminacao", TrocarQuebraDeLinha(Provider, s.Discriminacao));
  AINIRec.WriteString(kSecao, "CodigoMunicipio", s.CodigoMunicipio);
  AINIRec.WriteInteger(kSecao, "MunicipioIncidencia", s.MunicipioIncidencia);
  AINIRec.WriteString(kSecao, "xMunicipioIncidencia", s.xMunicipioIncidencia);
  AINIRec.WriteString(kSecao, "MunicipioPrestacaoServico", s.MunicipioPrestacaoServico);
  AINIRec.WriteFloat(kSecao, "ValorTotalRecebido", s.ValorTotalRecebido);
  AINIRec.WriteString(kSecao, "CodigoNBS", s.CodigoNBS);
  AINIRec.WriteString(kSecao, "ResponsavelRetencao", Provider.ResponsavelRetencaoToStr(s.ResponsavelRetencao));
  AINIRec.WriteInteger(kSecao, "CodigoPais", s.CodigoPais);
}

void TNFSeW_ABRASFv2::GerarINIValores(vero::rtl::TCustomIniFile& AINIRec) {
  const TValores& v = NFSe->Servico.Valores;
  constexpr std::string_view kSecao = "Valores";
  const std::pair<std::string_view, double> valores[] = {
      {"ValorServicos", v.ValorServicos}, {"ValorDeducoes", v.ValorDeducoes}, {"ValorPis", v.ValorPis},
      {"ValorCofins", v.ValorCofins},     {"ValorInss", v.ValorInss},         {"ValorIr", v.ValorIr},
      {"ValorCsll", v.ValorCsll}};
  for (const auto& [chave, valor] : valores) AINIRec.WriteFloat(kSecao, chave, valor);
  AINIRec.WriteString(kSecao, "ISSRetido", Provider.IssRetidoToStr(v.IssRetido));
  const std::pair<std::string_view, double> depois[] = {{"OutrasRetencoes", v.OutrasRetencoes},
                                                        {"BaseCalculo", v.BaseCalculo},
                                                        {"Aliquota", v.Aliquota},
                                                        {"ValorIss", v.ValorIss},
                                                        {"ValorIssRetido", v.ValorIssRetido},
                                                        {"ValorLiquidoNfse", v.ValorLiquidoNfse},
                                                        {"ValorTotalNotaFiscal", v.ValorTotalNotaFiscal},
                                                        {"ValorTotalTributos", v.ValorTotalTributos},
                                                        {"RetencoesFederais", v.RetencoesFederais}};
  for (const auto& [chave, valor] : depois) AINIRec.WriteFloat(kSecao, chave, valor);
}

void TNFSeW_ABRASFv2::GerarINIItens(vero::rtl::TCustomIniFile& AINIRec) {
  const TItemServicoCollection& itens = NFSe->Servico.ItemServico;
  for (int i = 0; i < itens.Count(); ++i) {
    const TItemServicoCollectionItem& it = *itens.Items(i);
    const std::string secao = NomeSecaoNumerada("Itens", i + 1, 3);
    AINIRec.WriteString(secao, "Descricao", TrocarQuebraDeLinha(Provider, it.Descricao));
    AINIRec.WriteString(secao, "ItemListaServico", it.ItemListaServico);
    AINIRec.WriteString(secao, "xItemListaServico", it.xItemListaServico);
    AINIRec.WriteFloat(secao, "Quantidade", it.Quantidade);
    AINIRec.WriteFloat(secao, "ValorUnitario", it.ValorUnitario);
    AINIRec.WriteFloat(secao, "ValorIss", it.ValorISS);
    AINIRec.WriteFloat(secao, "Aliquota", it.Aliquota);
    AINIRec.WriteFloat(secao, "BaseCalculo", it.BaseCalculo);
    AINIRec.WriteFloat(secao, "ValorTotal", it.ValorTotal);
  }
}

}  // namespace vero::documents::nfse
