// The parties and places of infNFe: issuer (emit), tax-office issue data
// (avulsa), recipient (dest), withdrawal and delivery places, the parties
// allowed to fetch the XML (autXML) and the agricultural group.

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/ValidadoresDFe.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/nfe/NFeCampos.h"
#include "documents/nfe/NFeXmlWriter.h"
#include "documents/nfe/NFeXmlWriterComum.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfe {

namespace {


constexpr std::string_view kMaximoOcorrencias = "Número de ocorrências maior que o máximo permitido - Máximo ";
constexpr std::string_view kXNomeHomologacao = "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";
constexpr int kMaximoAutXML = 10;
constexpr int kMaximoDefensivo = 20;
constexpr int kCodigoBrasil = 1058;
constexpr int kCodigoExterior = 9999999;

using escrita::EmBranco;

// The address fields of a table in order. The city (code, name, UF) goes as
// AjustarMunicipioUF put it right and the number padded when asked; the
// code, the UF and, where asked, the country are checked after their
// fields. A fixed country replaces the address's own.
template <typename G>
void GerarEndereco(TNFeXmlWriter& w, TVozuXmlNode& no, Tabela<G> campos, const G& ender,
                   const TNFeXmlWriter::TMunicipioUF& mun, bool conferirPais, int paisFixo = 0) {
  const TContextoCampos ctx = escrita::Contexto(w);
  for (const TDescricaoCampo<G>& c : campos) {
    TVariant valor = c.Membro.Valor(ender);
    if (c.Tag == "nro") valor = CompletarCodigo3Digitos(w.Opcoes().AjustarTagNro, ender.nro);
    else if (c.Tag == "cMun") valor = mun.cMun;
    else if (c.Tag == "xMun") valor = mun.xMun;
    else if (c.Tag == "UF") valor = mun.UF;
    else if (c.Tag == "cPais" && paisFixo != 0) valor = paisFixo;
    no.AppendChild(GerarCampoValor(w, c, valor, ctx));
    if (c.Tag == "cMun" && !CodigoMunicipioValido(mun.cMun))
      w.AdicionarAlerta(c.ID, c.Tag, c.Descricao, err_msg_invalido);
    else if (c.Tag == "UF" && !UFValida(mun.UF))
      w.AdicionarAlerta(c.ID, c.Tag, c.Descricao, err_msg_invalido);
    else if (c.Tag == "cPais" && conferirPais && CodigoPaisValido(ender.cPais) != 1)
      w.AdicionarAlerta(c.ID, c.Tag, c.Descricao, err_msg_invalido);
  }
}

// retirada and entrega: the CNPJ or CPF, then the place's table.
template <typename TLocal>
void PreencherLocal(TNFeXmlWriter& w, TVozuXmlNode& no, char letra, Tabela<TLocal> campos, const TLocal& local,
                    const TNFeXmlWriter::TMunicipioUF& mun) {
  const std::string l(1, letra);
  no.AppendChild(w.AddCampoCNPJCPF(l + "02", l + "02a", local.CNPJCPF, true, false));
  GerarEndereco(w, no, campos, local, mun, true);
}

}  // namespace

TNFeXmlWriter::TMunicipioUF TNFeXmlWriter::AjustarMunicipioUF(int cPais, const std::string& UF,
                                                             const std::string& xMun, int cMun) {
  TMunicipioUF r{cMun, xMun, UF};
  if (cPais != 0 && cPais != kCodigoBrasil) r = {kCodigoExterior, "EXTERIOR", "EX"};
  if (!Opcoes().NormatizarMunicipios) return r;
  if (r.cMun == 0 && r.xMun != "EXTERIOR") {
    // The table refuses an empty name with an exception; the writer never
    // stops, so the code stays 0 and becomes an alert.
    if (!r.xMun.empty()) r.cMun = ObterCodigoMunicipio(r.xMun, r.UF, Opcoes().PathArquivoMunicipios);
  } else if (r.xMun.empty() && r.cMun != kCodigoExterior) {
    std::string uf;
    r.xMun = ObterNomeMunicipio(r.cMun, uf, Opcoes().PathArquivoMunicipios);
    r.UF = uf;
  }
  return r;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarEmit() {
  using campos::kEmit;
  const TEmit& emit = nfe_->emit;
  const TContextoCampos ctx = escrita::Contexto(*this);
  auto campo = [&](const TDescricaoCampo<TEmit>& c) { return GerarCampo(*this, c, emit, ctx); };
  std::unique_ptr<TVozuXmlNode> no = CreateElement("emit");
  no->AppendChild(AddCampoCNPJCPF("C02", "C02a", emit.CNPJCPF, true, true));
  no->AppendChild(campo(CampoDe(kEmit, "xNome")));
  no->AppendChild(campo(CampoDe(kEmit, "xFant")));
  no->AppendChild(GerarEnderEmit());
  const TDescricaoCampo<TEmit>& ie = CampoDe(kEmit, "IE");
  no->AppendChild(campo(ie));
  if (Opcoes().ValidarInscricoes && nfe_->ide.procEmi != TVozuProcessoEmissao::peAvulsaFisco) {
    if (emit.IE.empty())
      AdicionarAlerta(ie.ID, ie.Tag, ie.Descricao, err_msg_vazio);
    else if (!IEValida(emit.IE, vero::foundation::CodigoUFparaUF(nfe_->ide.cUF)))
      AdicionarAlerta(ie.ID, ie.Tag, ie.Descricao, err_msg_invalido);
  }
  no->AppendChild(campo(CampoDe(kEmit, "IEST")));
  no->AppendChild(campo(CampoDe(kEmit, "IM")));
  if (!emit.IM.empty()) no->AppendChild(campo(CampoDe(kEmit, "CNAE")));
  if (nfe_->infNFe.versao >= 2.00) no->AppendChild(campo(CampoDe(kEmit, "CRT")));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarEnderEmit() {
  const TenderEmit& e = nfe_->emit.enderEmit;
  const TMunicipioUF mun = AjustarMunicipioUF(kCodigoBrasil, e.UF, e.xMun, e.cMun);
  std::unique_ptr<TVozuXmlNode> no = CreateElement("enderEmit");
  GerarEndereco(*this, *no, campos::kEnderEmit, e, mun, false, kCodigoBrasil);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarAvulsa() {
  const TAvulsa& a = nfe_->avulsa;
  if (EmBranco(a.CNPJ)) return nullptr;
  const TContextoCampos ctx = escrita::Contexto(*this);
  std::unique_ptr<TVozuXmlNode> no = CreateElement("avulsa");
  for (const TDescricaoCampo<TAvulsa>& c : campos::kAvulsa) {
    no->AppendChild(GerarCampo(*this, c, a, ctx));
    if (c.Tag == "UF" && !UFValida(a.UF)) AdicionarAlerta(c.ID, c.Tag, c.Descricao, err_msg_invalido);
  }
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarDest() {
  TNFe& nfe = *nfe_;
  TDest& dest = nfe.dest;
  const double versao = nfe.infNFe.versao;
  const bool modelo55 = nfe.ide.mod == 55;
  using campos::kDest;
  const TContextoCampos ctx = escrita::Contexto(*this);
  auto campo = [&](const TDescricaoCampo<TDest>& c) { return GerarCampo(*this, c, dest, ctx); };
  std::unique_ptr<TVozuXmlNode> no = CreateElement("dest");

  const int cPais = dest.enderDest.cPais;
  const bool estrangeiro =
      versao >= 3.00 && (!dest.idEstrangeiro.empty() || (cPais != 0 && cPais != kCodigoBrasil));
  if (estrangeiro)
    no->AppendChild(campo(CampoDe(kDest, "idEstrangeiro")));
  else
    no->AppendChild(AddCampoCNPJCPF("E02", "E03", dest.CNPJCPF, modelo55, true));

  if (nfe.ide.tpAmb == TVozuTipoAmbiente::taHomologacao) dest.xNome = kXNomeHomologacao;
  TDescricaoCampo<TDest> nome = CampoDe(kDest, "xNome");
  if (!modelo55) nome.Ocorrencias = 0;
  no->AppendChild(campo(nome));

  std::string ufDest;
  if (modelo55 || !dest.enderDest.xLgr.empty()) no->AppendChild(GerarEnderDest(ufDest));

  if (versao >= 3.10)
    no->AppendChild(campo(CampoDe(kDest, "indIEDest")));
  else
    dest.indIEDest = TindIEDest::inContribuinte;

  if (dest.indIEDest != TindIEDest::inIsento && (!dest.IE.empty() || versao < 3.00)) {
    const bool soBrancos = !dest.IE.empty() && EmBranco(dest.IE);
    if (!(nfe.ide.mod == 65 && soBrancos))
      no->AppendChild(campo(CampoDe(kDest, "IE")));
    if (Opcoes().ValidarInscricoes && !dest.IE.empty() && dest.IE != "ISENTO" && !IEValida(dest.IE, ufDest))
      AdicionarAlerta("E17", "IE", "Inscrição Estadual", err_msg_invalido);
  }

  no->AppendChild(campo(CampoDe(kDest, "ISUF")));
  if (Opcoes().ValidarInscricoes && !dest.ISUF.empty()) {
    // The check converts the first nine characters; one that is not a
    // digit makes the registration invalid, not a failed generation.
    bool valida = false;
    try {
      valida = DigitoMod11NoveValido(dest.ISUF);
    } catch (const vero::rtl::Exception&) {
      valida = false;
    }
    if (!valida) AdicionarAlerta("E18", "ISUF", "Inscrição na SUFRAMA", err_msg_invalido);
  }
  no->AppendChild(campo(CampoDe(kDest, "IM")));
  no->AppendChild(campo(CampoDe(kDest, "email")));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarEnderDest(std::string& UFDest) {
  const TEnderDest& e = nfe_->dest.enderDest;
  const TMunicipioUF mun = AjustarMunicipioUF(e.cPais, e.UF, e.xMun, e.cMun);
  UFDest = mun.UF;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("enderDest");
  GerarEndereco(*this, *no, campos::kEnderDest, e, mun, true);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarRetirada() {
  const TRetirada& r = nfe_->retirada;
  if (EmBranco(r.xLgr)) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("retirada");
  PreencherLocal(*this, *no, 'F', campos::kRetirada, r, AjustarMunicipioUF(r.cPais, r.UF, r.xMun, r.cMun));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarEntrega() {
  const TEntrega& e = nfe_->entrega;
  if (EmBranco(e.xLgr)) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("entrega");
  PreencherLocal(*this, *no, 'G', campos::kEntrega, e, AjustarMunicipioUF(e.cPais, e.UF, e.xMun, e.cMun));
  return no;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarAutXML() {
  const TautXMLCollection& lista = nfe_->autXML;
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  for (const TautXMLCollectionItem* item : lista) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("autXML");
    no->AppendChild(AddCampoCNPJCPF("G51", "G52", item->CNPJCPF, true, true));
    result.push_back(std::move(no));
  }
  if (lista.Count() > kMaximoAutXML)
    AdicionarAlerta("G50", "autXML", "", std::string(kMaximoOcorrencias) + std::to_string(kMaximoAutXML));
  return result;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarAgropecuario() {
  const Tagropecuario& agro = nfe_->agropecuario;
  if (agro.defensivo.Count() > 0) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("agropecuario");
    for (const TdefensivoCollectionItem* item : agro.defensivo)
      no->AppendChild(GerarGrupo(*this, "defensivo", *item, campos::kDefensivo));
    if (agro.defensivo.Count() > kMaximoDefensivo)
      AdicionarAlerta("ZF02", "defensivo", "", std::string(kMaximoOcorrencias) + std::to_string(kMaximoDefensivo));
    return no;
  }
  const TguiaTransito& guia = agro.guiaTransito;
  if (guia.tpGuia == TtpGuia::tpgNenhum) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("agropecuario");
  TVozuXmlNode* g = no->AppendChild(CreateElement("guiaTransito"));
  GerarCampos(*this, *g, guia, campos::kGuiaTransito);
  g->AppendChild(AddCampoInteiroDeTexto("ZF08", "nGuia", 1, 9, guia.nGuia, ""));
  return no;
}

}  // namespace vero::documents::nfe
