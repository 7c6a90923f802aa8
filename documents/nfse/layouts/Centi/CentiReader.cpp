// Reading the Centi documents. A missing element leaves its field as it
// was (the note is cleared first), so a value given twice keeps the one
// read last, and the "kept" values of Valores keep the one read first.

#include "documents/nfse/layouts/Centi/CentiReader.h"

#include "documents/core/xml/VozuXmlReader.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

namespace {

using F = TFormatoCampo;

// Callers may hand in a null parent, as LerDeclaracao does when a note has no
// DeclaracaoPrestacaoServico, so the lookup has to accept one.
const TVozuXmlNode* Filho(const TVozuXmlNode* pai, std::string_view nome) { return FilhoLocal(pai, nome); }

// The presence of the element is what counts: one that is present but empty still assigns,
// replacing an earlier value.
void Texto(const TVozuXmlNode* pai, std::string_view nome, std::string& destino) {
  if (const TVozuXmlNode* f = Filho(pai, nome)) destino = LerConteudoTag(f, F::fcTexto).AsString();
}

// Amounts are read with two decimals by default; rates must pass fcDecimal4.
void Decimal(const TVozuXmlNode* pai, std::string_view nome, double& destino, F formato = F::fcDecimal2) {
  if (const TVozuXmlNode* f = Filho(pai, nome)) destino = LerConteudoTag(f, formato).AsDouble();
}

// Read only while the model still holds 0.
void Mantido(const TVozuXmlNode* pai, std::string_view nome, double& destino, F formato = F::fcDecimal2) {
  // Zero stands for "not read yet", so a zero given explicitly in the first place does not hold
  // back a later value.
  if (destino == 0) Decimal(pai, nome, destino, formato);
}

void Inteiro(const TVozuXmlNode* pai, std::string_view nome, int32_t& destino) {
  if (Filho(pai, nome) != nullptr) destino = LerInteiroFilho(pai, nome);
}

// Used for names in which an escaped ampersand is still left after parsing: "A &amp; B" becomes "A
// & B".
std::string SemEntidade(const std::string& texto) {
  return vero::rtl::StringReplace(texto, "&amp;", "&", vero::rtl::rfReplaceAll);
}

// Cpf of a CpfCnpj group, else its Cnpj.
std::string CpfOuCnpj(const TVozuXmlNode* pai) {
  // The group itself may be missing, in which case a null node goes on to LerTextoFilho.
  const TVozuXmlNode* g = Filho(pai, "CpfCnpj");
  std::string r = LerTextoFilho(g, "Cpf");
  return r.empty() ? LerTextoFilho(g, "Cnpj") : r;
}

}  // namespace

std::string TNFSeR_Centi202::ComQuebras(const std::string& texto) const {
  // QuebradeLinha is filled by LerXml, so this must not be used before it. An empty marker leaves
  // the text alone; with ";" as marker, "a;b" becomes two lines separated by CR LF.
  if (QuebradeLinha.empty()) return texto;
  return vero::rtl::StringReplace(texto, QuebradeLinha, "\r\n", vero::rtl::rfReplaceAll);
}

// The three date readers do not test for presence, and their callers assign the result in any
// case, so a date does not keep its former value when its element is missing.
TDateTime TNFSeR_Centi202::LerCompetencia(const TVozuXmlNode* ANode) {
  return LerConteudoTag(Filho(ANode, "Competencia"), F::fcData).AsDateTime();
}
// Reads the same tag as LerDataEmissao; the node makes the difference: the Rps group here, InfNfse
// there.
TDateTime TNFSeR_Centi202::LerDataEmissaoRps(const TVozuXmlNode* ANode) {
  return LerConteudoTag(Filho(ANode, "DataEmissao"), F::fcDataHora).AsDateTime();
}
TDateTime TNFSeR_Centi202::LerDataEmissao(const TVozuXmlNode* ANode) {
  return LerConteudoTag(Filho(ANode, "DataEmissao"), F::fcDataHora).AsDateTime();
}

bool TNFSeR_Centi202::LerXml() {
  if (NFSe == nullptr) return false;
  // Must be set before any text is read, since ComQuebras and LerDeclaracao use it.
  QuebradeLinha = Provider.GetConfigGeral().QuebradeLinha;
  if (Arquivo().empty()) throw vero::rtl::Exception("Arquivo xml não carregado.");
  CarregarTabServicos(true);
  SetArquivo(NormatizarXml(Arquivo()));
  // The kind is decided on the normalized text, before parsing, and later selects the branch to
  // read.
  const bool ehNFSe = VerificarSeNFSe(Arquivo());
  Document().Clear();
  CarregarDocumento();
  const TVozuXmlNode* raiz = Document().Root();
  if (raiz == nullptr) throw vero::rtl::Exception("Arquivo xml vazio.");
  // Cleared only once a root is known, so an empty text or document raises its error with the
  // former note still in place. The clearing must precede the reading: leftover amounts would look
  // like values already read to Mantido.
  NFSe->Clear();
  tpXML = ehNFSe ? TtpXML::txmlNFSe : TtpXML::txmlRPS;
  NFSe->tpXML = tpXML;
  if (ehNFSe) {
    // The root may wrap the "Nfse" element or be that element itself.
    const TVozuXmlNode* nfse = Filho(raiz, "Nfse");
    LerNfse(nfse != nullptr ? nfse : raiz);
    DefinirLinkNFSe();
  } else {
    LerDeclaracao(raiz);
  }
  // Runs for both kinds, after the line breaks of the description have been converted by
  // LerServico.
  LerItensDiscriminacao(NFSe->Servico.Discriminacao);
  // Ends the life of the nodes used above; the model holds the values from here on.
  Document().Clear();
  return true;
}

void TNFSeR_Centi202::LerNfse(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* inf = Filho(ANode, "InfNfse");
  // Without InfNfse the note stays as cleared, yet LerXml still goes on and returns true.
  if (inf == nullptr) return;
  bool ok = false;
  // The name of the identifier attribute depends on the provider's configuration.
  NFSe->InfID.ID = LerConteudoAtributo(inf->Attributes().Find(Provider.GetConfigGeral().NomeAtributoId));
  NFSe->infNFSe.Id = NFSe->InfID.ID;
  Texto(inf, "Numero", NFSe->Numero);
  Texto(inf, "CodigoVerificacao", NFSe->CodigoVerificacao);
  NFSe->DataEmissao = LerDataEmissao(inf);
  Texto(inf, "NfseSubstituida", NFSe->NfseSubstituida);
  // Here the element's own text is taken as the RPS number. An IdentificacaoRps group in the
  // declaration, read later, replaces it when it has a Numero.
  Texto(inf, "IdentificacaoRps", NFSe->IdentificacaoRps.Numero);
  if (Filho(inf, "OptanteSimplesNacional"))
    NFSe->OptanteSimplesNacional = Provider.StrToSimNao(ok, LerTextoFilho(inf, "OptanteSimplesNacional"));
  if (Filho(inf, "OutrasInformacoes")) NFSe->OutrasInformacoes = ComQuebras(LerTextoFilho(inf, "OutrasInformacoes"));
  if (Filho(inf, "Status")) NFSe->StatusRps = Provider.StrToStatusRPS(ok, LerTextoFilho(inf, "Status"));
  // Read before the declaration, whose InformacoesComplementares is taken only while this field is
  // empty.
  Texto(inf, "Observacao", NFSe->InformacoesComplementares);
  // Has to precede LerDeclaracao: LerServico uses this flag to work out the withheld ISS.
  if (Filho(inf, "IssRetido"))
    NFSe->Servico.Valores.IssRetido = Provider.StrToIssRetido(ok, LerTextoFilho(inf, "IssRetido"));
  // The note's own amounts come before the declaration's, because LerValores keeps several of them
  // when they are not zero.
  LerValoresNfse(Filho(inf, "ValoresNfse"));
  LerDeclaracao(Filho(inf, "DeclaracaoPrestacaoServico"));
  // LerDeclaracao has already looked for this group inside the declaration; reading it again from
  // InfNfse lets the note's values win.
  LerConstrucaoCivil(inf);
}

void TNFSeR_Centi202::LerValoresNfse(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TValoresNfse& n = NFSe->ValoresNfse;
  TValores& v = NFSe->Servico.Valores;
  Decimal(ANode, "BaseCalculo", n.BaseCalculo);
  Decimal(ANode, "Aliquota", n.Aliquota, F::fcDecimal4);
  Decimal(ANode, "ValorIss", n.ValorIss);
  Decimal(ANode, "ValorLiquidoNfse", n.ValorLiquidoNfse);
  const std::pair<std::string_view, double TValores::*> valores[] = {
      {"AliquotaIr", &TValores::AliquotaIr},
      {"AliquotaInss", &TValores::AliquotaInss},
      {"AliquotaPis", &TValores::AliquotaPis},
      {"AliquotaCofins", &TValores::AliquotaCofins},
      {"AliquotaCsll", &TValores::AliquotaCsll},
      {"ValorIr", &TValores::ValorIr},
      {"ValorInss", &TValores::ValorInss},
      {"ValorPis", &TValores::ValorPis},
      {"ValorCofins", &TValores::ValorCofins},
      {"ValorCsll", &TValores::ValorCsll},
      {"ValorServicos", &TValores::ValorServicos},
      {"DescontoIncondicionado", &TValores::DescontoIncondicionado},
      {"DescontoCondicionado", &TValores::DescontoCondicionado},
  };
  // The tag's prefix selects the precision: "AliquotaPis" is read with four decimals, "ValorPis"
  // with two.
  for (const auto& [tag, membro] : valores)
    Decimal(ANode, tag, v.*membro, tag.starts_with("Aliquota") ? F::fcDecimal4 : F::fcDecimal2);
  // Copied to the service's values as well, where LerValores will find them. An amount missing
  // from the note is copied as 0, which leaves it open to the declaration.
  v.BaseCalculo = n.BaseCalculo;
  v.Aliquota = n.Aliquota;
  v.ValorIss = n.ValorIss;
  v.ValorLiquidoNfse = n.ValorLiquidoNfse;
  // A note that gives only its net amount uses it as the value of the services: a net of 950
  // without ValorServicos gives 950.
  if (v.ValorLiquidoNfse > 0 && v.ValorServicos <= 0) v.ValorServicos = v.ValorLiquidoNfse;
  v.RetencoesFederais = v.ValorIr + v.ValorInss + v.ValorPis + v.ValorCofins + v.ValorCsll;
  // For services of 1000 with discounts of 50 and 20 this gives 930. LerValores works it out again
  // if the declaration has values.
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
}

void TNFSeR_Centi202::LerDeclaracao(const TVozuXmlNode* ANode) {
  // ANode is the wrapper around the declaration: DeclaracaoPrestacaoServico in a note, the
  // document's root in an RPS.
  const TVozuXmlNode* decl = Filho(ANode, "InfDeclaracaoPrestacaoServico");
  if (decl == nullptr) return;
  bool ok = false;
  const TVozuXmlNode* rps = Filho(decl, "Rps");
  // Without an "Rps" group, its fields are looked for directly in the declaration.
  if (rps == nullptr) rps = decl;
  if (const TVozuXmlNode* id = Filho(rps, "IdentificacaoRps")) {
    Texto(id, "Numero", NFSe->IdentificacaoRps.Numero);
    Texto(id, "Serie", NFSe->IdentificacaoRps.Serie);
    if (Filho(id, "Tipo")) NFSe->IdentificacaoRps.Tipo = Provider.StrToTipoRPS(ok, LerTextoFilho(id, "Tipo"));
  }
  NFSe->DataEmissaoRps = LerDataEmissaoRps(rps);
  if (Filho(rps, "Status")) {
    NFSe->StatusRps = Provider.StrToStatusRPS(ok, LerTextoFilho(rps, "Status"));
    // A cancelled RPS also marks the note as cancelled. The Status read from InfNfse in LerNfse
    // sets the RPS status alone.
    if (NFSe->StatusRps == TStatusRPS::srCancelado) NFSe->SituacaoNfse = TStatusNFSe::snCancelado;
  }
  if (const TVozuXmlNode* sub = Filho(rps, "RpsSubstituido")) {
    Texto(sub, "Numero", NFSe->RpsSubstituido.Numero);
    Texto(sub, "Serie", NFSe->RpsSubstituido.Serie);
    if (Filho(sub, "Tipo")) NFSe->RpsSubstituido.Tipo = Provider.StrToTipoRPS(ok, LerTextoFilho(sub, "Tipo"));
  }
  NFSe->Competencia = LerCompetencia(decl);
  LerServico(Filho(decl, "Servico"));
  LerPrestador(Filho(decl, "Prestador"));
  const TVozuXmlNode* tomador = Filho(decl, "TomadorServico");
  // Two tag names are accepted for the taker; TomadorServico goes first when both are present.
  LerTomador(tomador != nullptr ? tomador : Filho(decl, "Tomador"));
  LerIntermediario(Filho(decl, "Intermediario"));
  LerConstrucaoCivil(decl);
  if (Filho(decl, "RegimeEspecialTributacao"))
    NFSe->RegimeEspecialTributacao =
        Provider.StrToRegimeEspecialTributacao(ok, LerTextoFilho(decl, "RegimeEspecialTributacao"));
  if (Filho(decl, "IncentivoFiscal"))
    NFSe->IncentivadorCultural = Provider.StrToSimNao(ok, LerTextoFilho(decl, "IncentivoFiscal"));
  if (NFSe->InformacoesComplementares.empty() && Filho(decl, "InformacoesComplementares")) {
    std::string info = LerTextoFilho(decl, "InformacoesComplementares");
    // Escaped HTML breaks first become the provider's marker, then ComQuebras turns them into CR
    // LF together with the markers already there. With an empty marker they are simply removed.
    info = vero::rtl::StringReplace(info, "&lt;br&gt;", QuebradeLinha, vero::rtl::rfReplaceAll);
    NFSe->InformacoesComplementares = ComQuebras(info);
  }
}

void TNFSeR_Centi202::LerServico(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  bool ok = false;
  TDadosServico& s = NFSe->Servico;
  // Goes first because the withheld ISS and the net amount at the end are worked out from the
  // values it leaves.
  LerValores(Filho(ANode, "Valores"));
  if (Filho(ANode, "ItemListaServico")) {
    s.ItemListaServico = NormatizarItemListaServico(LerTextoFilho(ANode, "ItemListaServico"));
    // The description is looked up by the first five characters of the normalized code, as in
    // "14.01".
    s.xItemListaServico = ObterDescricaoServico(s.ItemListaServico.substr(0, 5));
  }
  // Unlike the fields around it, this one is set even when the element is missing: no text means
  // rtNenhum.
  const std::string responsavel = LerTextoFilho(ANode, "ResponsavelRetencao");
  s.ResponsavelRetencao = responsavel.empty() ? TnfseResponsavelRetencao::rtNenhum
                                              : Provider.StrToResponsavelRetencao(ok, responsavel);
  Texto(ANode, "CodigoCnae", s.CodigoCnae);
  Texto(ANode, "CodigoTributacaoMunicipio", s.CodigoTributacaoMunicipio);
  if (Filho(ANode, "Discriminacao")) s.Discriminacao = ComQuebras(LerTextoFilho(ANode, "Discriminacao"));
  Texto(ANode, "CodigoMunicipio", s.CodigoMunicipio);
  Inteiro(ANode, "CodigoPais", s.CodigoPais);
  if (Filho(ANode, "ExigibilidadeISS"))
    s.ExigibilidadeISS = Provider.StrToExigibilidadeISS(ok, LerTextoFilho(ANode, "ExigibilidadeISS"));
  Inteiro(ANode, "MunicipioIncidencia", s.MunicipioIncidencia);
  Texto(ANode, "NumeroProcesso", s.NumeroProcesso);
  TValores& v = s.Valores;
  // The withheld part is the whole ISS or nothing.
  v.ValorIssRetido = v.IssRetido == TnfseIssRetido::stRetencao ? v.ValorIss : 0;
  // Replaces the net amount read from the document, while the one in ValoresNfse stays as read.
  // Services of 1000 with federal taxes of 100, a withheld ISS of 50 and nothing else give 850.
  // ValorDeducoes is not subtracted.
  v.ValorLiquidoNfse = v.ValorServicos - v.RetencoesFederais - v.OutrasRetencoes - v.ValorIssRetido -
                       v.DescontoIncondicionado - v.DescontoCondicionado;
}

void TNFSeR_Centi202::LerValores(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  bool ok = false;
  TValores& v = NFSe->Servico.Valores;
  TValoresNfse& n = NFSe->ValoresNfse;
  // A plain read, so the declaration's value replaces the one LerValoresNfse took from the note.
  Decimal(ANode, "ValorServicos", v.ValorServicos);
  // Falls back on the net amount, which at this point can only come from the note's ValoresNfse
  // group.
  if (v.ValorServicos == 0) v.ValorServicos = v.ValorLiquidoNfse;
  Decimal(ANode, "ValorDeducoes", v.ValorDeducoes);
  const struct {
    const char* aliquota;
    double TValores::*Aliquota;
    const char* retido;
    TnfseSimNao TValores::*Retido;
    const char* valor;
    double TValores::*Valor;
  } retencoes[] = {
      {"AliquotaPis", &TValores::AliquotaPis, "RetidoPis", &TValores::RetidoPis, "ValorPis", &TValores::ValorPis},
      {"AliquotaCofins", &TValores::AliquotaCofins, "RetidoCofins", &TValores::RetidoCofins, "ValorCofins",
       &TValores::ValorCofins},
      {"AliquotaInss", &TValores::AliquotaInss, "RetidoInss", &TValores::RetidoInss, "ValorInss",
       &TValores::ValorInss},
      {"AliquotaIr", &TValores::AliquotaIr, "RetidoIr", &TValores::RetidoIr, "ValorIr", &TValores::ValorIr},
      {"AliquotaCsll", &TValores::AliquotaCsll, "RetidoCsll", &TValores::RetidoCsll, "ValorCsll",
       &TValores::ValorCsll},
  };
  for (const auto& r : retencoes) {
    // Rate and amount keep a nonzero value from the note, but the withheld flag between them
    // follows the declaration whenever it is present.
    Mantido(ANode, r.aliquota, v.*r.Aliquota, F::fcDecimal4);
    if (Filho(ANode, r.retido)) v.*r.Retido = Provider.StrToSimNao(ok, LerTextoFilho(ANode, r.retido));
    Mantido(ANode, r.valor, v.*r.Valor);
  }
  Mantido(ANode, "ValorIss", v.ValorIss);
  // Summed after the loop, since a tax may come from either group: a PIS from the note and an INSS
  // from the declaration both count.
  v.RetencoesFederais = v.ValorPis + v.ValorCofins + v.ValorInss + v.ValorIr + v.ValorCsll;
  Decimal(ANode, "OutrasRetencoes", v.OutrasRetencoes);
  // A zero in ValoresNfse means the note gave no base, so the declaration's value fills both
  // records. With 1000 in the note and 900 here, 1000 stays; with none in the note, both become
  // 900. The ISS and the net amount follow the same rule.
  if (n.BaseCalculo == 0) {
    Decimal(ANode, "BaseCalculo", v.BaseCalculo);
    n.BaseCalculo = v.BaseCalculo;
  }
  if (n.ValorIss == 0) {
    Decimal(ANode, "ValorIss", v.ValorIss);
    n.ValorIss = v.ValorIss;
  }
  Mantido(ANode, "Aliquota", v.Aliquota, F::fcDecimal4);
  if (n.ValorLiquidoNfse == 0) {
    Decimal(ANode, "ValorLiquidoNfse", v.ValorLiquidoNfse);
    n.ValorLiquidoNfse = v.ValorLiquidoNfse;
  }
  Decimal(ANode, "DescontoCondicionado", v.DescontoCondicionado);
  Decimal(ANode, "DescontoIncondicionado", v.DescontoIncondicionado);
  // Worked out after both discounts are read, since those in the declaration replace the note's.
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
}

void TNFSeR_Centi202::LerPrestador(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TDadosPrestador& p = NFSe->Prestador;
  const TVozuXmlNode* id = Filho(ANode, "IdentificacaoPrestador");
  // The identification may have its own group or lie directly under the provider; the document and
  // the registration are read from whichever applies.
  const TVozuXmlNode* fonte = id != nullptr ? id : ANode;
  // The document is tried as a direct Cnpj, then as the Cpf and last the Cnpj of a CpfCnpj group.
  // The first one with text wins, and the field is set even when none has any.
  std::string doc = LerTextoFilho(fonte, "Cnpj");
  if (doc.empty()) doc = LerTextoFilho(Filho(fonte, "CpfCnpj"), "Cpf");
  if (doc.empty()) doc = LerTextoFilho(Filho(fonte, "CpfCnpj"), "Cnpj");
  p.IdentificacaoPrestador.CNPJCPF = doc;
  Texto(fonte, "InscricaoMunicipal", p.IdentificacaoPrestador.InscricaoMunicipal);
  // The name is taken here only in the form without an identification group, and only if it is
  // still empty.
  if (id == nullptr && p.RazaoSocial.empty() && Filho(ANode, "RazaoSocial"))
    p.RazaoSocial = SemEntidade(LerTextoFilho(ANode, "RazaoSocial"));
  if (const TVozuXmlNode* e = Filho(ANode, "Endereco")) {
    TEndereco& d = p.Endereco;
    Texto(e, "Endereco", d.Endereco);
    Texto(e, "Numero", d.Numero);
    Texto(e, "Complemento", d.Complemento);
    Texto(e, "Bairro", d.Bairro);
    Texto(e, "CodigoMunicipio", d.CodigoMunicipio);
    Texto(e, "Uf", d.UF);
    Inteiro(e, "CodigoPais", d.CodigoPais);
    Texto(e, "Cep", d.CEP);
    std::string uf;
    // The lookup gives the municipality's name and also its state, used below only when the
    // address has no Uf. An empty or non-numeric code is looked up as 0.
    d.xMunicipio = ObterNomeMunicipio(static_cast<int32_t>(vero::rtl::StrToIntDef(d.CodigoMunicipio, 0)), uf);
    if (d.UF.empty()) d.UF = uf;
  }
  if (const TVozuXmlNode* c = Filho(ANode, "Contato")) {
    Texto(c, "Telefone", p.Contato.Telefone);
    Texto(c, "Email", p.Contato.Email);
  }
}

// LerTomador calls this twice, for the identification group and for the taker itself. Elements
// present in the second pass replace the first's, and missing ones leave them, so an address split
// between the two places is merged.
void TNFSeR_Centi202::LerEnderecoTomador(const TVozuXmlNode* ANode) {
  TDadosTomador& t = NFSe->Tomador;
  if (const TVozuXmlNode* e = Filho(ANode, "Endereco")) {
    TEndereco& d = t.Endereco;
    Texto(e, "Endereco", d.Endereco);
    Texto(e, "Numero", d.Numero);
    Texto(e, "Complemento", d.Complemento);
    Texto(e, "Bairro", d.Bairro);
    Texto(e, "CodigoMunicipio", d.CodigoMunicipio);
    Texto(e, "Uf", d.UF);
    Texto(e, "Cep", d.CEP);
    std::string uf;
    // Uses the code held in the model, so an address without CodigoMunicipio in the second pass
    // still finds the name by the code of the first.
    d.xMunicipio = ObterNomeMunicipio(static_cast<int32_t>(vero::rtl::StrToIntDef(d.CodigoMunicipio, 0)), uf);
    if (d.UF.empty()) d.UF = uf;
  }
  if (const TVozuXmlNode* c = Filho(ANode, "Contato")) {
    Texto(c, "Telefone", t.Contato.Telefone);
    Texto(c, "Email", t.Contato.Email);
  }
}

void TNFSeR_Centi202::LerTomador(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TDadosTomador& t = NFSe->Tomador;
  // A name directly under the taker has priority; the one inside the identification group is used
  // only when this leaves it empty.
  if (Filho(ANode, "RazaoSocial")) t.RazaoSocial = SemEntidade(LerTextoFilho(ANode, "RazaoSocial"));
  if (const TVozuXmlNode* id = Filho(ANode, "IdentificacaoTomador")) {
    t.IdentificacaoTomador.CNPJCPF = CpfOuCnpj(id);
    Texto(id, "InscricaoMunicipal", t.IdentificacaoTomador.InscricaoMunicipal);
    Texto(id, "InscricaoEstadual", t.IdentificacaoTomador.InscricaoEstadual);
    if (t.RazaoSocial.empty() && Filho(id, "RazaoSocial")) t.RazaoSocial = SemEntidade(LerTextoFilho(id, "RazaoSocial"));
    LerEnderecoTomador(id);
  }
  // Done even without an identification group, and last, so that the taker's own address and
  // contact prevail.
  LerEnderecoTomador(ANode);
}

void TNFSeR_Centi202::LerIntermediario(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TDadosIntermediario& i = NFSe->Intermediario;
  Texto(ANode, "RazaoSocial", i.RazaoSocial);
  // Here the CpfCnpj group is expected directly under the intermediary, without the identification
  // group that the taker has.
  i.IdentificacaoIntermediario.CNPJCPF = CpfOuCnpj(ANode);
  Texto(ANode, "InscricaoMunicipal", i.IdentificacaoIntermediario.InscricaoMunicipal);
}

// Called for the declaration and, in a note, afterwards for InfNfse. A place without the group
// changes nothing; where both have it, the second read prevails field by field.
void TNFSeR_Centi202::LerConstrucaoCivil(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* c = Filho(ANode, "ConstrucaoCivil");
  if (c == nullptr) return;
  Texto(c, "CodigoObra", NFSe->ConstrucaoCivil.CodigoObra);
  Texto(c, "Art", NFSe->ConstrucaoCivil.Art);
}

}  // namespace vero::documents::nfse
