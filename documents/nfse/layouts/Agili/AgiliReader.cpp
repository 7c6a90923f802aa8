#include "documents/nfse/layouts/Agili/AgiliReader.h"

#include "documents/core/xml/VozuXmlReader.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using F = TFormatoCampo;
namespace fnd = vero::foundation;
using vero::rtl::TCustomIniFile;

double Decimal(const TVozuXmlNode* pai, std::string_view nome, F formato = F::fcDecimal2) {
  return LerConteudoTag(FilhoLocal(pai, nome), formato).AsDouble();
}

int32_t Inteiro(const std::string& texto) { return vero::rtl::StrToIntDef(vero::rtl::Trim(texto), 0); }

// Cnpj, or Cpf when that is empty (or the other way round) of a CpfCnpj group.
std::string Documento(const TVozuXmlNode* grupo, bool cnpjPrimeiro) {
  const TVozuXmlNode* cc = FilhoLocal(grupo, "CpfCnpj");
  const std::string a = LerTextoFilho(cc, cnpjPrimeiro ? "Cnpj" : "Cpf");
  return a.empty() ? LerTextoFilho(cc, cnpjPrimeiro ? "Cpf" : "Cnpj") : a;
}

double Numero(const TCustomIniFile& ini, std::string_view secao, std::string_view chave) {
  return fnd::TextoParaFloatDef(ini.ReadString(secao, chave, ""), 0);
}

}  // namespace

bool TNFSeR_Agili::LerXmlNfse(const TVozuXmlNode& ARaiz) {
  CodigoCnaeLido.clear();
  ItemLei116Lido.clear();
  const TVozuXmlNode* r = &ARaiz;
  NFSe->Numero = LerTextoFilho(r, "Numero");
  NFSe->CodigoVerificacao = LerTextoFilho(r, "CodigoAutenticidade");
  NFSe->DataEmissao = LerConteudoTag(FilhoLocal(r, "DataEmissao"), F::fcDataHora).AsDateTime();
  if (const TVozuXmlNode* s = FilhoLocal(r, "SituacaoNfse")) {
    const std::string codigo = vero::rtl::Trim(LerTextoFilho(s, "Codigo"));
    if (codigo == "-8") {
      NFSe->SituacaoNfse = TStatusNFSe::snNormal;
    } else if (codigo == "-2") {
      NFSe->SituacaoNfse = TStatusNFSe::snCancelado;
      NFSe->MotivoCancelamento = LerTextoFilho(s, "MotivoCancelamento");
    }
    // The integer reader keeps only the digits; the sign is the code's.
    NFSe->Situacao = vero::rtl::StrToIntDef(codigo, 0);
  }
  if (const TVozuXmlNode* o = FilhoLocal(r, "IdentificacaoOrgaoGerador")) {
    const TVozuXmlNode* m = FilhoLocal(o, "Municipio");
    NFSe->OrgaoGerador.CodigoMunicipio = LerTextoFilho(m, "CodigoMunicipioIBGE");
    NFSe->OrgaoGerador.UF = LerTextoFilho(m, "Uf");
  }
  if (const TVozuXmlNode* p = FilhoLocal(r, "DadosPrestador")) {
    NFSe->Prestador.RazaoSocial = LerTextoFilho(p, "RazaoSocial");
    NFSe->Prestador.NomeFantasia = LerTextoFilho(p, "NomeFantasia");
    if (const TVozuXmlNode* e = FilhoLocal(p, "Endereco")) LerEndereco(e, NFSe->Prestador.Endereco, true);
    if (const TVozuXmlNode* c = FilhoLocal(p, "Contato")) {
      NFSe->Prestador.Contato.Telefone = LerTextoFilho(c, "Telefone");
      NFSe->Prestador.Contato.Email = LerTextoFilho(c, "Email");
    }
  }
  LerDeclaracao(FilhoLocal(r, "DeclaracaoPrestacaoServico"));
  DefinirLinkNFSe();
  return true;
}

bool TNFSeR_Agili::LerXmlRps(const TVozuXmlNode& ARaiz) {
  const TVozuXmlNode* d = FilhoLocal(&ARaiz, "DeclaracaoPrestacaoServico");
  if (d == nullptr) d = FilhoLocal(&ARaiz, "InfDeclaracaoPrestacaoServico");
  LerDeclaracao(d);
  return true;
}

void TNFSeR_Agili::LerEndereco(const TVozuXmlNode* ANode, TEndereco& e, bool APais) {
  e.TipoLogradouro = LerTextoFilho(ANode, "TipoLogradouro");
  e.Endereco = LerTextoFilho(ANode, "Logradouro");
  e.Numero = LerTextoFilho(ANode, "Numero");
  e.Complemento = LerTextoFilho(ANode, "Complemento");
  e.Bairro = LerTextoFilho(ANode, "Bairro");
  const TVozuXmlNode* m = FilhoLocal(ANode, "Municipio");
  std::string codigo = LerTextoFilho(m, "CodigoMunicipioIBGE");
  if (codigo.size() < 7) {
    const std::string resto = codigo.size() > 2 ? codigo.substr(2, 5) : std::string();
    codigo = codigo.substr(0, std::min<size_t>(2, codigo.size())) + fnd::Poem_Zeros(int64_t{Inteiro(resto)}, 5);
  }
  e.CodigoMunicipio = codigo;
  e.UF = LerTextoFilho(m, "Uf");
  std::string uf;
  e.xMunicipio = ObterNomeMunicipio(Inteiro(e.CodigoMunicipio), uf);
  if (e.UF.empty()) e.UF = uf;
  const TVozuXmlNode* pais = FilhoLocal(ANode, "Pais");
  e.CodigoPais = LerInteiroFilho(pais, "CodigoPaisBacen");
  if (APais) e.xPais = LerTextoFilho(pais, "Descricao");
  e.CEP = LerTextoFilho(ANode, "Cep");
}

void TNFSeR_Agili::LerDeclaracao(const TVozuXmlNode* d) {
  if (d == nullptr) return;
  bool ok = false;
  // Groups are read only when present; their elements always.
  if (const TVozuXmlNode* prest = FilhoLocal(d, "IdentificacaoPrestador")) {
    NFSe->Prestador.IdentificacaoPrestador.CNPJCPF = Documento(prest, true);
    NFSe->Prestador.IdentificacaoPrestador.InscricaoMunicipal = LerTextoFilho(prest, "InscricaoMunicipal");
  }
  if (const TVozuXmlNode* rps = FilhoLocal(d, "Rps")) {
    NFSe->DataEmissaoRps = LerConteudoTag(FilhoLocal(rps, "DataEmissao"), F::fcData).AsDateTime();
    if (const TVozuXmlNode* idRps = FilhoLocal(rps, "IdentificacaoRps")) {
      NFSe->IdentificacaoRps.Numero = LerTextoFilho(idRps, "Numero");
      NFSe->IdentificacaoRps.Serie = LerTextoFilho(idRps, "Serie");
      NFSe->InfID.ID = fnd::OnlyNumber(NFSe->IdentificacaoRps.Numero) + NFSe->IdentificacaoRps.Serie;
      NFSe->IdentificacaoRps.Tipo = Provider.StrToTipoRPS(ok, LerTextoFilho(idRps, "Tipo"));
    }
  }
  if (const TVozuXmlNode* t = FilhoLocal(d, "DadosTomador")) {
    TDadosTomador& tom = NFSe->Tomador;
    tom.RazaoSocial = LerTextoFilho(t, "RazaoSocial");
    tom.IdentificacaoTomador.InscricaoEstadual = LerTextoFilho(t, "InscricaoEstadual");
    const TVozuXmlNode* id = FilhoLocal(t, "IdentificacaoTomador");
    tom.IdentificacaoTomador.InscricaoMunicipal = LerTextoFilho(id, "InscricaoMunicipal");
    tom.IdentificacaoTomador.CNPJCPF = Documento(id, false);
    if (const TVozuXmlNode* e = FilhoLocal(t, "Endereco")) LerEndereco(e, tom.Endereco, false);
    if (const TVozuXmlNode* c = FilhoLocal(t, "Contato")) {
      tom.Contato.Telefone = LerTextoFilho(c, "Telefone");
      tom.Contato.Email = LerTextoFilho(c, "Email");
    }
  }
  if (const TVozuXmlNode* g = FilhoLocal(d, "RegimeEspecialTributacao"))
    NFSe->RegimeEspecialTributacao = Provider.StrToRegimeEspecialTributacao(ok, LerTextoFilho(g, "Codigo"));
  NFSe->OptanteSimplesNacional = Provider.StrToSimNao(ok, LerTextoFilho(d, "OptanteSimplesNacional"));
  NFSe->NfseSubstituida = LerTextoFilho(d, "NfseSubstituida");
  NFSe->OptanteMEISimei = Provider.StrToSimNao(ok, LerTextoFilho(d, "OptanteMEISimei"));
  TDadosServico& s = NFSe->Servico;
  if (const TVozuXmlNode* g = FilhoLocal(d, "ResponsavelISSQN"))
    s.ResponsavelRetencao = Provider.StrToResponsavelRetencao(ok, LerTextoFilho(g, "Codigo"));
  if (const TVozuXmlNode* g = FilhoLocal(d, "ExigibilidadeISSQN"))
    s.ExigibilidadeISS = Provider.StrToExigibilidadeISS(ok, LerTextoFilho(g, "Codigo"));
  if (const TVozuXmlNode* l = FilhoLocal(d, "ListaServico")) LerListaServico(l);
  for (std::string_view tag : {"CodigoAtividadeEconomica", "CodigoCnaeAtividadeEconomica", "ItemLei116AtividadeEconomica"}) {
    s.CodigoTributacaoMunicipio = LerTextoFilho(d, tag);
    if (!s.CodigoTributacaoMunicipio.empty()) break;
  }
  s.CodigoCnae = CodigoCnaeLido;
  s.ItemListaServico = ItemLei116Lido;
  s.xItemListaServico = ObterDescricaoServico(s.ItemListaServico);
  s.NumeroProcesso = LerTextoFilho(d, "BeneficioProcesso");
  TValores& v = s.Valores;
  v.ValorServicos = Decimal(d, "ValorServicos");
  v.DescontoIncondicionado = Decimal(d, "ValorDescontos");
  v.ValorPis = Decimal(d, "ValorPis");
  v.ValorCofins = Decimal(d, "ValorCofins");
  v.ValorInss = Decimal(d, "ValorInss");
  v.ValorIr = Decimal(d, "ValorIrrf");
  v.ValorCsll = Decimal(d, "ValorCsll");
  v.valorOutrasRetencoes = Decimal(d, "ValorOutrasRetencoes");
  v.BaseCalculo = Decimal(d, "ValorBaseCalculoISSQN");
  v.Aliquota = Decimal(d, "AliquotaISSQN", F::fcDecimal3);
  v.ValorIss = Decimal(d, "ValorISSQNCalculado");
  v.RetencoesFederais = v.ValorPis + v.ValorCofins + v.ValorInss + v.ValorIr + v.ValorCsll;
  if (Provider.StrToSimNao(ok, LerTextoFilho(d, "ISSQNRetido")) == TnfseSimNao::snSim) {
    v.IssRetido = TnfseIssRetido::stRetencao;
    v.ValorIssRetido = v.ValorIss;
  } else {
    v.IssRetido = TnfseIssRetido::stNormal;
    v.ValorIssRetido = 0;
  }
  v.ValorLiquidoNfse = Decimal(d, "ValorLiquido");
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
  NFSe->OutrasInformacoes = ComQuebrasRestauradas(LerTextoFilho(d, "Observacao"));
  if (const TVozuXmlNode* m = FilhoLocal(d, "MunicipioIncidencia")) {
    s.CodigoMunicipio = LerTextoFilho(m, "CodigoMunicipioIBGE");
    s.CodigoPais = 1058;
    s.MunicipioIncidencia = Inteiro(s.CodigoMunicipio);
  }
}

void TNFSeR_Agili::LerListaServico(const TVozuXmlNode* ANode) {
  for (const TVozuXmlNode* ds : ANode->ChildNodes().FindAllLocal("DadosServico")) {
    TItemServicoCollectionItem& it = *NFSe->Servico.ItemServico.New();
    it.Descricao = ComQuebrasRestauradas(LerTextoFilho(ds, "Discriminacao"));
    CodigoCnaeLido = LerTextoFilho(ds, "CodigoCnae");
    ItemLei116Lido = LerTextoFilho(ds, "ItemLei116");
    if (!ItemLei116Lido.empty()) {
      int64_t n = vero::rtl::StrToInt64Def(fnd::OnlyNumber(ItemLei116Lido), 0);
      if (n < 100) n = n * 100 + 1;
      std::string t = fnd::Poem_Zeros(n, 4);
      t.insert(2, ".");
      ItemLei116Lido = t;
    }
    it.Quantidade = Decimal(ds, "Quantidade", F::fcDecimal6);
    it.ValorUnitario = Decimal(ds, "ValorServico");
    it.ValorTotal = it.ValorUnitario * it.Quantidade;
    it.DescontoIncondicionado = Decimal(ds, "ValorDesconto");
    if (const TVozuXmlNode* pp = FilhoLocal(ds, "DadosProfissionalParceiro")) {
      TDadosProfissionalParceiro& p = it.DadosProfissionalParceiro;
      const TVozuXmlNode* id = FilhoLocal(pp, "IdentificacaoProfissionalParceiro");
      std::string doc = LerTextoFilho(id, "Cnpj");
      if (doc.empty()) doc = LerTextoFilho(FilhoLocal(id, "CpfCnpj"), "Cpf");
      if (doc.empty()) doc = LerTextoFilho(FilhoLocal(id, "CpfCnpj"), "Cnpj");
      if (doc.size() > 11) doc = fnd::Poem_Zeros(doc, 14);
      p.Identificacao.CNPJCPF = doc;
      p.Identificacao.InscricaoMunicipal = LerTextoFilho(id, "InscricaoMunicipal");
      p.RazaoSocial = LerTextoFilho(pp, "RazaoSocial");
      // Read from the service entry itself, not from the partner's group.
      p.PercentualProfissionalParceiro = Decimal(ds, "PercentualProfissionalParceiro");
    }
  }
}

// ======== INI ========

void TNFSeR_Agili::LerIniNfse(const TCustomIniFile& AIni) {
  LerIniIdentificacao(AIni, true);
  if (AIni.SectionExists("OrgaoGerador")) {
    NFSe->OrgaoGerador.CodigoMunicipio = AIni.ReadString("OrgaoGerador", "CodigoMunicipio", "");
    NFSe->OrgaoGerador.UF = AIni.ReadString("OrgaoGerador", "UF", "");
  }
  LerIniDadosPrestador(AIni);
  LerIniPrestador(AIni);
  LerIniRpsSecao(AIni);
  LerIniTomador(AIni);
  LerIniItens(AIni);
  LerIniServico(AIni, true);
  LerIniValores(AIni);
  TValores& v = NFSe->Servico.Valores;
  v.RetencoesFederais = v.ValorPis + v.ValorCofins + v.ValorInss + v.ValorIr + v.ValorCsll;
  if (v.IssRetido == TnfseIssRetido::stRetencao)
    v.ValorIssRetido = v.ValorIss;
  else if (v.IssRetido == TnfseIssRetido::stNormal)
    v.ValorIssRetido = 0;
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
}

void TNFSeR_Agili::LerIniRps(const TCustomIniFile& AIni) {
  LerIniIdentificacao(AIni, false);
  LerIniPrestador(AIni);
  LerIniRpsSecao(AIni);
  LerIniTomador(AIni);
  LerIniIntermediario(AIni);
  LerIniConstrucaoCivil(AIni);
  LerIniServico(AIni, false);
  LerIniValores(AIni);
  LerIniItens(AIni);
}

void TNFSeR_Agili::LerIniIdentificacao(const TCustomIniFile& AIni, bool ANfse) {
  constexpr std::string_view s = "IdentificacaoNFSe";
  if (!AIni.SectionExists(s)) return;
  NFSe->NfseSubstituida = AIni.ReadString(s, "NfseSubstituida", "");
  if (!ANfse) return;
  bool ok = false;
  NFSe->Numero = AIni.ReadString(s, "Numero", "");
  NFSe->CodigoVerificacao = AIni.ReadString(s, "CodigoVerificacao", "");
  NFSe->SituacaoNfse = VozuNFSeXConversao::StrToStatusNFSe(ok, AIni.ReadString(s, "StatusNFSe", ""));
  NFSe->MotivoCancelamento = AIni.ReadString(s, "MotivoCancelamento", "");
}

void TNFSeR_Agili::LerIniDadosPrestador(const TCustomIniFile& AIni) {
  constexpr std::string_view s = "DadosPrestador";
  if (!AIni.SectionExists(s)) return;
  TDadosPrestador& p = NFSe->Prestador;
  p.RazaoSocial = AIni.ReadString(s, "RazaoSocial", "");
  p.NomeFantasia = AIni.ReadString(s, "NomeFantasia", "");
  p.Endereco.TipoLogradouro = AIni.ReadString(s, "TipoLogradouro", "");
  p.Endereco.Endereco = AIni.ReadString(s, "Logradouro", "");
  p.Endereco.Numero = AIni.ReadString(s, "Numero", "");
  p.Endereco.Complemento = AIni.ReadString(s, "Complemento", "");
  p.Endereco.Bairro = AIni.ReadString(s, "Bairro", "");
  p.Endereco.CodigoMunicipio = AIni.ReadString(s, "CodigoMunicipio", "");
  p.Endereco.xMunicipio = AIni.ReadString(s, "xMunicipio", "");
  p.Endereco.UF = AIni.ReadString(s, "UF", "");
  p.Endereco.CodigoPais = AIni.ReadInteger(s, "CodigoPais", 0);
  p.Endereco.xPais = AIni.ReadString(s, "xPais", "");
  p.Endereco.CEP = AIni.ReadString(s, "CEP", "");
  p.Contato.Telefone = AIni.ReadString(s, "Telefone", "");
  p.Contato.Email = AIni.ReadString(s, "Email", "");
}

void TNFSeR_Agili::LerIniPrestador(const TCustomIniFile& AIni) {
  constexpr std::string_view s = "Prestador";
  if (!AIni.SectionExists(s)) return;
  bool ok = false;
  NFSe->RegimeEspecialTributacao = Provider.StrToRegimeEspecialTributacao(ok, AIni.ReadString(s, "Regime", "0"));
  NFSe->OptanteSimplesNacional = Provider.StrToSimNao(ok, AIni.ReadString(s, "OptanteSN", "1"));
  NFSe->OptanteMEISimei = Provider.StrToSimNao(ok, AIni.ReadString(s, "OptanteMEISimei", ""));
  NFSe->Prestador.IdentificacaoPrestador.CNPJCPF = AIni.ReadString(s, "CNPJ", "");
  NFSe->Prestador.IdentificacaoPrestador.InscricaoMunicipal = AIni.ReadString(s, "InscricaoMunicipal", "");
}

void TNFSeR_Agili::LerIniRpsSecao(const TCustomIniFile& AIni) {
  constexpr std::string_view s = "IdentificacaoRps";
  if (!AIni.SectionExists(s)) return;
  bool ok = false;
  NFSe->OutrasInformacoes = ComQuebrasRestauradas(AIni.ReadString(s, "OutrasInformacoes", ""));
  NFSe->IdentificacaoRps.Numero = AIni.ReadString(s, "Numero", "0");
  NFSe->IdentificacaoRps.Serie = AIni.ReadString(s, "Serie", "0");
  NFSe->IdentificacaoRps.Tipo = Provider.StrToTipoRPS(ok, AIni.ReadString(s, "Tipo", "1"));
  const std::string data = AIni.ReadString(s, "DataEmissao", "");
  if (!data.empty()) NFSe->DataEmissao = fnd::TextoParaDataHora(data);
}

void TNFSeR_Agili::LerIniTomador(const TCustomIniFile& AIni) {
  constexpr std::string_view s = "Tomador";
  if (!AIni.SectionExists(s)) return;
  TDadosTomador& t = NFSe->Tomador;
  t.IdentificacaoTomador.CNPJCPF = AIni.ReadString(s, "CNPJCPF", "");
  t.IdentificacaoTomador.InscricaoMunicipal = AIni.ReadString(s, "InscricaoMunicipal", "");
  t.IdentificacaoTomador.InscricaoEstadual = AIni.ReadString(s, "InscricaoEstadual", "");
  t.RazaoSocial = AIni.ReadString(s, "RazaoSocial", "");
  t.Endereco.TipoLogradouro = AIni.ReadString(s, "TipoLogradouro", "");
  t.Endereco.Endereco = AIni.ReadString(s, "Logradouro", "");
  t.Endereco.Numero = AIni.ReadString(s, "Numero", "");
  t.Endereco.Complemento = AIni.ReadString(s, "Complemento", "");
  t.Endereco.Bairro = AIni.ReadString(s, "Bairro", "");
  t.Endereco.CodigoMunicipio = AIni.ReadString(s, "CodigoMunicipio", "");
  t.Endereco.xMunicipio = AIni.ReadString(s, "xMunicipio", "");
  t.Endereco.UF = AIni.ReadString(s, "UF", "");
  t.Endereco.CodigoPais = AIni.ReadInteger(s, "CodigoPais", 0);
  t.Endereco.CEP = AIni.ReadString(s, "CEP", "");
  t.Endereco.xPais = AIni.ReadString(s, "xPais", "");
  t.Contato.Telefone = AIni.ReadString(s, "Telefone", "");
  t.Contato.Email = AIni.ReadString(s, "Email", "");
}

void TNFSeR_Agili::LerIniIntermediario(const TCustomIniFile& AIni) {
  constexpr std::string_view s = "Intermediario";
  if (!AIni.SectionExists(s)) return;
  NFSe->Intermediario.IdentificacaoIntermediario.CNPJCPF = AIni.ReadString(s, "CNPJCPF", "");
  NFSe->Intermediario.IdentificacaoIntermediario.InscricaoMunicipal = AIni.ReadString(s, "InscricaoMunicipal", "");
  NFSe->Intermediario.RazaoSocial = AIni.ReadString(s, "RazaoSocial", "");
}

void TNFSeR_Agili::LerIniConstrucaoCivil(const TCustomIniFile& AIni) {
  constexpr std::string_view s = "ConstrucaoCivil";
  if (!AIni.SectionExists(s)) return;
  NFSe->ConstrucaoCivil.CodigoObra = AIni.ReadString(s, "CodigoObra", "");
  NFSe->ConstrucaoCivil.Art = AIni.ReadString(s, "Art", "");
}

void TNFSeR_Agili::LerIniServico(const TCustomIniFile& AIni, bool ANfse) {
  constexpr std::string_view s = "Servico";
  if (!AIni.SectionExists(s)) return;
  bool ok = false;
  TDadosServico& sv = NFSe->Servico;
  sv.ItemListaServico = AIni.ReadString(s, "ItemListaServico", "");
  sv.CodigoCnae = AIni.ReadString(s, "CodigoCnae", "");
  sv.CodigoTributacaoMunicipio = AIni.ReadString(s, "CodigoTributacaoMunicipio", "");
  sv.ExigibilidadeISS = Provider.StrToExigibilidadeISS(ok, AIni.ReadString(s, "ExigibilidadeISS", "1"));
  sv.MunicipioIncidencia = AIni.ReadInteger(s, "MunicipioIncidencia", 0);
  sv.NumeroProcesso = AIni.ReadString(s, "NumeroProcesso", "");
  sv.ResponsavelRetencao = Provider.StrToResponsavelRetencao(ok, AIni.ReadString(s, "ResponsavelRetencao", ""));
  sv.CodigoNBS = AIni.ReadString(s, "CodigoNBS", "");
  if (!ANfse) return;
  sv.CodigoMunicipio = AIni.ReadString(s, "CodigoMunicipio", "");
  sv.CodigoPais = AIni.ReadInteger(s, "CodigoPais", 0);
}

void TNFSeR_Agili::LerIniValores(const TCustomIniFile& AIni) {
  constexpr std::string_view s = "Valores";
  if (!AIni.SectionExists(s)) return;
  bool ok = false;
  TValores& v = NFSe->Servico.Valores;
  v.ValorServicos = Numero(AIni, s, "ValorServicos");
  v.ValorPis = Numero(AIni, s, "ValorPis");
  v.ValorCofins = Numero(AIni, s, "ValorCofins");
  v.ValorInss = Numero(AIni, s, "ValorInss");
  v.ValorIr = Numero(AIni, s, "ValorIr");
  v.ValorCsll = Numero(AIni, s, "ValorCsll");
  v.IssRetido = Provider.StrToIssRetido(ok, AIni.ReadString(s, "ISSRetido", "0"));
  v.valorOutrasRetencoes = Numero(AIni, s, "valorOutrasRetencoes");
  v.DescontoIncondicionado = Numero(AIni, s, "DescontoIncondicionado");
  v.BaseCalculo = Numero(AIni, s, "BaseCalculo");
  v.Aliquota = Numero(AIni, s, "Aliquota");
  v.ValorIss = Numero(AIni, s, "ValorIss");
  v.ValorLiquidoNfse = Numero(AIni, s, "ValorLiquidoNfse");
}

void TNFSeR_Agili::LerIniItens(const TCustomIniFile& AIni) {
  static const vero::rtl::TFormatSettings kBr = vero::rtl::TFormatSettings::BrazilianPortuguese();
  for (int i = 1;; ++i) {
    const std::string n = fnd::IntToStrZero(i, 3);
    const std::string s = "Itens" + n;
    std::string descricao;
    if (!AIni.TryReadString(s, "Descricao", descricao) || descricao == "FIM") break;
    TItemServicoCollectionItem& it = *NFSe->Servico.ItemServico.New();
    it.ItemListaServico = AIni.ReadString(s, "ItemListaServico", "");
    it.CodServico = AIni.ReadString(s, "CodServico", "");
    it.Descricao = ComQuebrasRestauradas(descricao);
    it.CodigoCnae = AIni.ReadString(s, "CodigoCnae", "");
    it.Quantidade = Numero(AIni, s, "Quantidade");
    it.ValorUnitario = Numero(AIni, s, "ValorUnitario");
    it.DescontoIncondicionado = Numero(AIni, s, "DescontoIncondicionado");
    it.AliqIBS = Numero(AIni, s, "AliqIBS");
    it.AliqCBS = Numero(AIni, s, "AliqCBS");
    const std::string p = "DadosProssionalParceiro" + n;
    if (AIni.SectionExists(p)) {
      TDadosProfissionalParceiro& pp = it.DadosProfissionalParceiro;
      pp.Identificacao.CNPJCPF = AIni.ReadString(p, "CpfCnpj", "");
      pp.Identificacao.InscricaoMunicipal = AIni.ReadString(p, "InscricaoMunicipal", "");
      pp.RazaoSocial = AIni.ReadString(p, "RazaoSocial", "");
      // The process's own number format, pinned: a comma decimal.
      pp.PercentualProfissionalParceiro =
          vero::rtl::StrToFloatDef(vero::rtl::Trim(AIni.ReadString(p, "PercentualProfissionalParceiro", "")), 0, kBr);
    }
  }
}

}  // namespace vero::documents::nfse
