/*
 * Fills the note from either ISSLencois document: LerXmlNfse takes the issued note, LerXmlRps the
 * RPS. Both get their text, amounts and dates through the small helpers at the top and share
 * LerValores for the amounts, since the two documents use the same tags for them. Order matters
 * within each method: the taker's kind is decided against the provider's municipality, and the
 * totals are worked out from amounts read just before. Both write straight into the shared NFSe
 * object and return true.
 */
#include "documents/nfse/layouts/ISSLencois/ISSLencoisReader.h"

#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

namespace rtl = vero::rtl;
using F = TFormatoCampo;

namespace {

std::string Texto(const TVozuXmlNode* pai, std::string_view nome) { return rtl::Trim(LerTextoFilho(pai, nome)); }
// The format defaults to two decimals, so the rate has to ask for fcDecimal6 explicitly.
double Valor(const TVozuXmlNode* pai, std::string_view nome, F formato = F::fcDecimal2) {
  return LerConteudoTag(FilhoLocal(pai, nome), formato).AsDouble();
}
// Reads a plain date unless told otherwise; only the processing time in "PAS" asks for date and
// time.
rtl::TDateTime Data(const TVozuXmlNode* pai, std::string_view nome, F formato = F::fcData) {
  return LerConteudoTag(FilhoLocal(pai, nome), formato).AsDateTime();
}

// The amounts the note and the RPS share: the withheld PIS and COFINS
// take the place of the plain ones.
void LerValores(TValores& v, const TVozuXmlNode* r) {
  v.ValorServicos = Valor(r, "ValorTotal");
  v.ValorDeducoes = Valor(r, "ValorDeducao");
  v.Aliquota = Valor(r, "Aliquota", F::fcDecimal6);
  v.ValorPis = Valor(r, "ValorPIS");
  v.ValorCofins = Valor(r, "ValorCOFINS");
  v.ValorIr = Valor(r, "RetencaoIRRF");
  v.ValorInss = Valor(r, "RetencaoINSS");
  // Has to come after the plain reads, since both write the same field: with ValorPIS 6.50 and
  // RetencaoPIS 5.00, ValorPis ends as 5.00.
  v.ValorPis = Valor(r, "RetencaoPIS");
  v.ValorCofins = Valor(r, "RetencaoCOFINS");
  v.ValorCsll = Valor(r, "RetencaoCSLL");
}

}  // namespace

bool TNFSeR_ISSLencois::LerXmlNfse(const TVozuXmlNode& ARaiz) {
  const TVozuXmlNode* r = &ARaiz;
  TNFSe& n = *NFSe;
  // Only the exact text "0" means cancelled; any other, empty included, counts as normal. The flag
  // sets the status of the note and of its RPS together, so the two agree.
  const bool cancelada = Texto(r, "Situacao") == "0";
  n.SituacaoNfse = cancelada ? TStatusNFSe::snCancelado : TStatusNFSe::snNormal;
  n.StatusRps = cancelada ? TStatusRPS::srCancelado : TStatusRPS::srNormal;
  n.Numero = Texto(r, "Numero");
  n.DataEmissao = Data(r, "EmissaoData");
  n.Competencia = n.DataEmissao;
  n.CodigoVerificacao = Texto(r, "CodigoValidacao");
  // Nothing further down fills these fields, so they are reset here instead of keeping what the
  // note object held before.
  n.NfseSubstituida.clear();
  n.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retNenhum;
  n.RpsSubstituido.Numero.clear();
  n.RpsSubstituido.Serie.clear();
  n.RpsSubstituido.Tipo = TTipoRPS{};

  const TVozuXmlNode* p = FilhoLocal(r, "Prestador");
  if (p != nullptr) {
    TDadosPrestador& pr = n.Prestador;
    pr.IdentificacaoPrestador.CNPJCPF = Texto(p, "Inscricao");
    pr.IdentificacaoPrestador.InscricaoMunicipal = Texto(p, "InscricaoMunicipal");
    pr.RazaoSocial = Texto(p, "RazaoSocial");
    pr.NomeFantasia = Texto(p, "NomeFantasia");
    n.OptanteSimplesNacional = Texto(p, "SuperSimples") == "0" ? TnfseSimNao::snNao : TnfseSimNao::snSim;
    if (const TVozuXmlNode* e = FilhoLocal(p, "Endereco")) {
      pr.Endereco.Endereco = Texto(e, "Logradouro");
      pr.Endereco.Numero = Texto(e, "Numero");
      pr.Endereco.Complemento = Texto(e, "Complemento");
      pr.Endereco.Bairro = Texto(e, "Bairro");
      pr.Endereco.CodigoMunicipio = Texto(e, "CidadeIBGE");
      pr.Endereco.xMunicipio = Texto(e, "Cidade");
      pr.Endereco.UF = Texto(e, "Estado");
      // The country is fixed and not read from the address element.
      pr.Endereco.CodigoPais = 1058;
      pr.Endereco.xPais = "BRASIL";
      pr.Endereco.CEP = Texto(e, "Cep");
      // The issuing body is placed in the provider's own municipality and state, so it is only set
      // when the provider has an address.
      n.OrgaoGerador.CodigoMunicipio = pr.Endereco.CodigoMunicipio;
      n.OrgaoGerador.UF = pr.Endereco.UF;
    }
  }
  // Relies on the provider's address read above. A code that is empty or not a number gives 0.
  n.Servico.MunicipioIncidencia = rtl::StrToIntDef(n.Prestador.Endereco.CodigoMunicipio, 0);
  if (const TVozuXmlNode* a = FilhoLocal(p, "Atividade")) {
    n.Servico.ItemListaServico = Texto(a, "Codigo");
    n.Servico.xItemListaServico = Texto(a, "Descricao");
    n.Servico.CodigoMunicipio = Texto(a, "CidadeExecucao");
  }
  if (const TVozuXmlNode* pas = FilhoLocal(r, "PAS")) {
    // The block read here gives only a number and dates, so type and series go back to their empty
    // values.
    n.IdentificacaoRps.Tipo = TTipoRPS{};
    n.IdentificacaoRps.Serie.clear();
    n.IdentificacaoRps.Numero = Texto(pas, "Numero");
    n.DataEmissaoRps = Data(pas, "DataGeracao");
    n.dhRecebimento = Data(pas, "DataProcessamento", F::fcDataHora);
  }
  n.Servico.Discriminacao = ComQuebrasRestauradas(Texto(r, "Descricao"));

  if (const TVozuXmlNode* t = FilhoLocal(r, "Tomador")) {
    TDadosTomador& tm = n.Tomador;
    tm.IdentificacaoTomador.CNPJCPF = Texto(t, "Inscricao");
    tm.IdentificacaoTomador.InscricaoMunicipal = Texto(t, "InscricaoMunicipal");
    tm.RazaoSocial = Texto(t, "Nome");
    tm.Contato.Email = Texto(t, "Email");
    tm.Contato.Telefone.clear();
    if (const TVozuXmlNode* e = FilhoLocal(t, "Endereco")) {
      tm.Endereco.TipoLogradouro.clear();
      tm.Endereco.CodigoMunicipio = Texto(e, "CidadeIBGE");
      tm.Endereco.Endereco = Texto(e, "Logradouro");
      tm.Endereco.Numero = Texto(e, "Numero");
      tm.Endereco.Complemento = Texto(e, "Complemento");
      tm.Endereco.Bairro = Texto(e, "Bairro");
      tm.Endereco.xMunicipio = Texto(e, "Cidade");
      tm.Endereco.UF = Texto(e, "Estado");
      tm.Endereco.CEP = Texto(e, "Cep");
      // The kind of person is found inside the taker's address, so a taker without one keeps the
      // TipoPessoa it had.
      if (Texto(e, "TipoPessoa") == "1") {
        const std::string m = rtl::Trim(tm.Endereco.CodigoMunicipio);
        // A company counts as from outside only when its municipality code is present and differs
        // from the provider's. An empty code therefore gives tpPJdoMunicipio. The provider must
        // already have been read for the comparison to mean anything.
        tm.IdentificacaoTomador.TipoPessoa = !m.empty() && m != n.Prestador.Endereco.CodigoMunicipio
                                                 ? TTipoPessoa::tpPJforaMunicipio
                                                 : TTipoPessoa::tpPJdoMunicipio;
      } else {
        tm.IdentificacaoTomador.TipoPessoa = TTipoPessoa::tpPF;
      }
    }
  }

  TValores& v = n.Servico.Valores;
  v.BaseCalculo = Valor(r, "BaseDeCalculo");
  v.ValorIss = Valor(r, "ValorISS");
  // Must run before the three totals below, which are computed from the fields it fills.
  LerValores(v, r);
  // For example, PIS 6.50, COFINS 30.00, INSS 0, IR 15.00 and CSLL 10.00 add up to 61.50.
  v.RetencoesFederais = v.ValorPis + v.ValorCofins + v.ValorInss + v.ValorIr + v.ValorCsll;
  // With services of 1000.00 and the 61.50 above, the net value is 938.50 if the other terms are
  // 0. This method does not read other retentions, withheld ISS or the discounts; they enter with
  // the values the note already holds.
  v.ValorLiquidoNfse = v.ValorServicos - v.RetencoesFederais - v.OutrasRetencoes - v.ValorIssRetido -
                       v.DescontoIncondicionado - v.DescontoCondicionado;
  // Takes off the discounts but not the retentions, so the same example stays at 1000.00.
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;

  if (const TVozuXmlNode* c = FilhoLocal(r, "Cancelamento")) {
    n.NfseCancelamento.DataHora = Data(c, "DataCancelamento");
    // A cancellation counts as successful only when its date was read as something above zero.
    n.NfseCancelamento.Sucesso = n.NfseCancelamento.DataHora > 0;
    n.NfseCancelamento.Pedido.CodCancel = Texto(c, "MotivoCodigo");
  }
  if (const TVozuXmlNode* info = FilhoLocal(r, "Informacoes")) {
    std::string linhas;
    bool primeira = true;
    for (const TVozuXmlNode* i : info->ChildNodes()) {
      if (i->LocalName() != "Informacao") continue;
      // The break goes before each line but the first, so "A" and "B" give "A\r\nB". The flag, not
      // the length of the text, marks the first line, so an empty first entry still gets its
      // break.
      if (!primeira) linhas += "\r\n";
      linhas += LerConteudoTag(i, F::fcTexto).AsString();
      primeira = false;
    }
    // The joined text is trimmed as a whole, which drops empty entries at either end but keeps
    // those in the middle.
    n.InformacoesComplementares = ComQuebrasRestauradas(rtl::Trim(linhas));
  }
  n.NomeArq = n.Numero + "-nfse.xml";
  DefinirLinkNFSe();
  return true;
}

bool TNFSeR_ISSLencois::LerXmlRps(const TVozuXmlNode& ARaiz) {
  const TVozuXmlNode* r = &ARaiz;
  TNFSe& n = *NFSe;
  n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = Texto(r, "InscricaoMunicipal");
  if (const TVozuXmlNode* pas = FilhoLocal(r, "PASNF")) {
    // Goes to the note's own number, the field the writer takes "PASNF" from, and not to
    // IdentificacaoRps as "PAS" does in the issued note.
    n.Numero = Texto(pas, "Numero");
    n.DataEmissao = Data(pas, "Data");
  }
  if (const TVozuXmlNode* t = FilhoLocal(r, "Tomador")) {
    TDadosTomador& tm = n.Tomador;
    tm.IdentificacaoTomador.CNPJCPF = Texto(t, "CPF_CNPJ");
    tm.RazaoSocial = Texto(t, "Nome");
    if (const TVozuXmlNode* e = FilhoLocal(t, "Endereco")) {
      tm.Endereco.Endereco = Texto(e, "Logradouro");
      tm.Endereco.Numero = Texto(e, "Numero");
      tm.Endereco.Complemento = Texto(e, "Complemento");
      tm.Endereco.Bairro = Texto(e, "Bairro");
      tm.Endereco.CodigoMunicipio = Texto(e, "Municipio");
      std::string uf;
      // The RPS carries only the municipality code, so the name is looked up from it and the state
      // comes back through uf. A code that is not a number is looked up as 0.
      tm.Endereco.xMunicipio = ObterNomeMunicipio(rtl::StrToIntDef(tm.Endereco.CodigoMunicipio, 0), uf);
      // A state already on the note wins over the one looked up.
      if (tm.Endereco.UF.empty()) tm.Endereco.UF = uf;
    }
    tm.Contato.Email = Texto(t, "Email");
  }
  n.Servico.CodigoMunicipio = Texto(r, "CidadeExecucao");
  n.Servico.Descricao = Texto(r, "Descricao");
  TValores& v = n.Servico.Valores;
  LerValores(v, r);
  if (const TVozuXmlNode* f = FilhoLocal(r, "RecolhimentoFora")) {
    n.Servico.ResponsavelRetencao =
        Texto(f, "Obrigacao") == "1" ? TnfseResponsavelRetencao::rtTomador : TnfseResponsavelRetencao::rtPrestador;
    // Replaces the rate LerValores has just stored, so this block has to be read after it.
    v.Aliquota = Valor(f, "Aliquota", F::fcDecimal6);
  }
  return true;
}

}  // namespace vero::documents::nfse
