#include "documents/nfse/layouts/WebFisco/WebFiscoWriter.h"

#include <cstdio>

#include "documents/nfse/VozuNFSeXConversao.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/FormatarDocumento.h"

namespace vero::documents::nfse {

namespace conv = VozuNFSeXConversao;
using F = TFormatoCampo;

namespace {

// "dd/mm/yyyy" with "/" always: the request's own form, not the locale's.
std::string Data(vero::rtl::TDateTime d) {
  int ano = 0, mes = 0, dia = 0;
  vero::rtl::DecodeDate(d, ano, mes, dia);
  char t[16];
  std::snprintf(t, sizeof t, "%02d/%02d/%04d", dia, mes, ano);
  return t;
}
std::string DataPositiva(vero::rtl::TDateTime d) { return d > 0 ? Data(d) : std::string(); }

std::string Zeros(long v, int casas) {
  char t[24];
  std::snprintf(t, sizeof t, "%0*ld", casas, v);
  return t;
}

std::string Pais(const std::string& s) { return vero::rtl::UpperCase(vero::rtl::Trim(s)); }

}  // namespace

void TNFSeW_WebFiscoBase::Derivar() {
  const TNFSe& n = *NFSe;
  const std::string pais = Pais(n.Tomador.Endereco.xPais);
  if (pais.empty())
    Local = "NAOINFORMADO";
  else if (pais == "BR" || pais == "BRASIL" || pais == "BRAZIL")
    Local = "BR";
  else
    Local = "EXTERIOR";
  NifInf.clear();
  if (Local == "EXTERIOR") NifInf = vero::rtl::Trim(n.Tomador.IdentificacaoTomador.NIF).empty() ? "0" : "1";
  Optante = n.OptanteSimplesNacional == TnfseSimNao::snSim;
}

void TNFSeW_WebFiscoBase::Campo(TVozuXmlNode& ARaiz, F AFormato, std::string_view ATag, int16_t AMin, int16_t AMax,
                                const TVariant& AValor) {
  ARaiz.AppendChild(AddCampo(AFormato, "#", ATag, AMin, AMax, 1, AValor, "", true, "xsi:type=xsd:string"));
}
void TNFSeW_WebFiscoBase::Texto(TVozuXmlNode& ARaiz, std::string_view ATag, int16_t AMin, int16_t AMax,
                                const std::string& AValor) {
  Campo(ARaiz, F::fcTexto, ATag, AMin, AMax, AValor);
}
void TNFSeW_WebFiscoBase::Decimal(TVozuXmlNode& ARaiz, std::string_view ATag, int16_t AMin, int16_t AMax,
                                  double AValor) {
  Campo(ARaiz, F::fcDecimal2, ATag, AMin, AMax, AValor);
}
void TNFSeW_WebFiscoBase::Positivo(TVozuXmlNode& ARaiz, std::string_view ATag, int16_t AMin, int16_t AMax,
                                   double AValor) {
  if (AValor > 0)
    Decimal(ARaiz, ATag, AMin, AMax, AValor);
  else
    Texto(ARaiz, ATag, AMin, AMax, "");
}

void TNFSeW_WebFiscoBase::Cabecalho(TVozuXmlNode& ARaiz) {
  const TNFSe& n = *NFSe;
  const bool homologacao = Ambiente != VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  if (!homologacao) {
    Texto(ARaiz, "usuario", 1, 6, WSUser);
    Texto(ARaiz, "pass", 1, 6, WSSenha);
  }
  Texto(ARaiz, "prf", 1, 18, homologacao ? std::string("00.000.000/0000-00") : vero::foundation::FormatarCNPJ(CNPJPrefeitura));
  Texto(ARaiz, "usr", 1, 18, vero::foundation::FormatarCNPJouCPF(n.Prestador.IdentificacaoPrestador.CNPJCPF));
  Texto(ARaiz, "ctr", 1, 8, n.IdentificacaoRps.Numero);
}

std::string TNFSeW_WebFiscoBase::CnpjCpfNif() const {
  const TIdentificacao& t = NFSe->Tomador.IdentificacaoTomador;
  if (Local == "BR") return vero::foundation::FormatarCNPJouCPF(t.CNPJCPF);
  if (Local == "EXTERIOR" && NifInf == "1") return vero::rtl::Trim(t.NIF);
  return {};
}

std::string TNFSeW_WebFiscoBase::Cst() const {
  const std::string cst = vero::rtl::Trim(conv::CSTPisToStr(NFSe->Servico.Valores.CSTPis));
  return cst.empty() ? std::string("00") : cst;
}

void TNFSeW_WebFisco::GerarFilhos(TVozuXmlNode& r) {
  Derivar();
  const TNFSe& n = *NFSe;
  const TDadosTomador& t = n.Tomador;
  const TDadosServico& s = n.Servico;
  const TValores& v = s.Valores;
  const bool br = Local == "BR", exterior = Local == "EXTERIOR";
  const std::string pais = Pais(t.Endereco.xPais);

  Cabecalho(r);
  Texto(r, "cnpjcpfnif", 9, 18, CnpjCpfNif());
  Texto(r, "cnpjcpfnifnome", 1, 60, t.RazaoSocial);
  Texto(r, "ie", 1, 20, t.IdentificacaoTomador.InscricaoEstadual);
  Texto(r, "im", 1, 15, t.IdentificacaoTomador.InscricaoMunicipal);
  Texto(r, "lgr", 1, 60, t.Endereco.Endereco);
  Texto(r, "num", 1, 6, t.Endereco.Numero);
  Texto(r, "cpl", 1, 20, t.Endereco.Complemento);
  Texto(r, "bai", 1, 40, t.Endereco.Bairro);
  Texto(r, "cid", 1, 4, br ? t.Endereco.xMunicipio : std::string());
  Texto(r, "est", 1, 2, br ? t.Endereco.UF : std::string());
  Texto(r, "cep", 1, 8, vero::foundation::OnlyNumber(t.Endereco.CEP));
  Texto(r, "fon", 1, 12, t.Contato.Telefone);
  Texto(r, "mail", 1, 50, t.Contato.Email);
  Campo(r, F::fcTexto, "dataemissao", 1, 10, Data(n.DataEmissao));
  Texto(r, "localestab", 2, 12, Local);
  Texto(r, "nifinf", 1, 1, exterior ? NifInf : std::string());
  Texto(r, "nifmotivo", 1, 1,
        exterior && NifInf == "0" ? conv::NaoNIFToStr(t.IdentificacaoTomador.cNaoNIF) : std::string());
  Texto(r, "pais", 1, 2, exterior && pais.size() == 2 ? pais : std::string());
  Texto(r, "epr", 1, 60, exterior ? t.Endereco.UF : std::string());

  const TParcelasCollection& parcelas = n.CondicaoPagamento.Parcelas;
  for (int k = 1; k <= 6; ++k) {
    const TParcelasCollectionItem* p = k <= parcelas.Count() ? parcelas.Items(k - 1) : nullptr;
    const std::string sk = std::to_string(k);
    Texto(r, "f" + sk + "n", 1, 15, p ? p->Parcela : std::string());
    Texto(r, "f" + sk + "d", 1, 10, p ? DataPositiva(p->DataVencimento) : std::string());
    if (p)
      Positivo(r, "f" + sk + "v", 1, 12, p->Valor);
    else
      Texto(r, "f" + sk + "v", 1, 12, "");
  }

  const TItemServicoCollection& itens = s.ItemServico;
  auto item = [&](int k) { return k < itens.Count() ? itens.Items(k) : nullptr; };
  for (int k = 0; k < 3; ++k)
    Texto(r, "item" + std::to_string(k + 1), 1, 5, item(k) ? item(k)->ItemListaServico : std::string());
  for (int k = 0; k < 3; ++k) Decimal(r, "aliq" + std::to_string(k + 1), 1, 5, item(k) ? item(k)->Aliquota : 0.0);
  for (int k = 0; k < 3; ++k)
    Decimal(r, "val" + std::to_string(k + 1), 1, 12, item(k) ? item(k)->ValorUnitario : 0.0);

  const std::string cst = Cst();
  Texto(r, "codnbs", 1, 9, s.CodigoNBS);
  Texto(r, "clatribscbs", 1, 6, s.cClassTrib);
  Texto(r, "sittribpiscofins", 2, 2, cst);
  Texto(r, "tipretpiscofins", 1, 1, conv::tpRetPisCofinsToStr(v.tpRetPisCofins));
  Texto(r, "loc", 1, 4,
        n.Prestador.Endereco.CodigoMunicipio == std::to_string(s.MunicipioIncidencia) ? std::string("0000")
                                                                                       : s.CodigoMunicipio);
  Texto(r, "impret", 1, 3, v.IssRetido == TnfseIssRetido::stRetencao ? "SIM" : "NAO");
  // Taken without a guard: a request needs its first item.
  Texto(r, "txt", 1, 720, itens.Items(0)->Descricao);
  for (const char* tag : {"impfederal", "impestadual", "impmunicipal"}) {
    if (Optante)
      Texto(r, tag, 1, 4, "");
    else
      Decimal(r, tag, 1, 4, 0);
  }
  const double liquido =
      v.ValorServicos - v.DescontoIncondicionado - v.DescontoCondicionado - v.OutrosDescontos - v.ValorIssRetido;
  Decimal(r, "val", 1, 12, v.ValorServicos);
  Decimal(r, "valtrib", 1, 12, v.ValorServicos);
  Decimal(r, "iss", 1, 12, v.ValorIss);
  Decimal(r, "issret", 1, 12, v.ValorIssRetido);
  Decimal(r, "issrec", 1, 12, v.ValorIss - v.ValorIssRetido);
  Decimal(r, "liqpag", 1, 12, liquido);
  Decimal(r, "desci", 1, 12, v.DescontoIncondicionado);
  Decimal(r, "desco", 1, 12, v.DescontoCondicionado);
  Positivo(r, "binss", 1, 12, liquido);
  Positivo(r, "birrf", 1, 12, liquido);
  Positivo(r, "bcsll", 1, 12, liquido);
  Positivo(r, "airrf", 1, 6, v.AliquotaIr);
  Positivo(r, "irrf", 1, 12, v.ValorIr);
  Positivo(r, "acsll", 1, 6, v.AliquotaCsll);
  Positivo(r, "csll", 1, 12, v.ValorCsll);
  Positivo(r, "ainss", 1, 6, v.AliquotaInss);
  Positivo(r, "inss", 1, 12, v.ValorInss);
  const bool pis = cst != "00";
  auto pisCofins = [&](std::string_view tag, int16_t max, double valor) {
    if (pis)
      Decimal(r, tag, 1, max, valor);
    else
      Texto(r, tag, 1, max, "");
  };
  pisCofins("bpis", 12, 0);
  pisCofins("apis", 6, v.AliquotaPis);
  pisCofins("pis", 12, v.ValorPis);
  pisCofins("bcofins", 12, 0);
  pisCofins("acofins", 6, v.AliquotaCofins);
  pisCofins("cofins", 12, v.ValorCofins);
  for (int k = 4; k <= 8; ++k) Texto(r, "item" + std::to_string(k), 1, 5, "");
  for (int k = 4; k <= 8; ++k) Decimal(r, "aliq" + std::to_string(k), 1, 5, 0);
  for (int k = 4; k <= 8; ++k) Decimal(r, "val" + std::to_string(k), 1, 5, 0);
  for (int k = 1; k <= 8; ++k)
    Texto(r, "iteser" + std::to_string(k), 1, 5, k == 1 && Optante ? s.ItemListaServico : std::string());
  for (int k = 1; k <= 8; ++k) Decimal(r, "alqser" + std::to_string(k), 1, 5, k == 1 && Optante ? v.Aliquota : 0.0);
  for (int k = 1; k <= 8; ++k)
    Decimal(r, "valser" + std::to_string(k), 1, 12, k == 1 && Optante ? v.ValorServicos : 0.0);
  const std::string paisLoc = Pais(s.xPais);
  Texto(r, "paisloc", 1, 2, paisLoc.size() == 2 ? paisLoc : std::string("BR"));
  Decimal(r, "ssrecbr", 1, 12, Optante ? n.Prestador.ValorReceitaBruta : 0.0);
  Texto(r, "ssusr", 1, 3, Optante ? "SIM" : "NAO");
  Texto(r, "ssanexo", 1, 15, Optante ? n.Prestador.Anexo : std::string());
  Texto(r, "ssdtini", 1, 10, Optante ? Data(n.Prestador.DataInicioAtividade) : std::string());
  Texto(r, "percded", 1, 6, "");
  Positivo(r, "per2", 1, 5, v.AliquotaDeducoes);

  const TDadosConstrucaoCivil& o = n.ConstrucaoCivil;
  Campo(r, F::fcInteiro, "infobrasopcao", 1, 1, o.ObrasOpcao);
  Texto(r, "infobrascodobra", 1, 30, o.CodigoObra);
  Texto(r, "infobrasim", 1, 30, o.inscImobFisc);
  Texto(r, "ccib", 1, 8, Zeros(o.Cib, 8));
  Texto(r, "infobrascep", 1, 8, vero::foundation::OnlyNumber(o.Endereco.CEP));
  Texto(r, "infobrasmunicipio", 1, 4, o.Endereco.CodigoMunicipio);
  Texto(r, "infobrasufproviciaregiao", 1, 60, o.Endereco.UF);
  Texto(r, "infobraslogradouro", 1, 60, o.Endereco.Endereco);
  Texto(r, "infobrasnumero", 1, 6, o.Endereco.Numero);
  Texto(r, "infobrascomplemento", 1, 20, o.Endereco.Complemento);
  Texto(r, "infobrasbairro", 1, 40, o.Endereco.Bairro);

  const TEvento& e = s.Evento;
  Campo(r, F::fcInteiro, "infoatividadeeventoopcao", 1, 1, e.AtividadeEventoOpcao);
  Texto(r, "infoatividadeeventodatainicial", 1, 10, DataPositiva(e.dtIni));
  Texto(r, "infoatividadeeventodatafinal", 1, 10, DataPositiva(e.dtFim));
  Texto(r, "infoatividadeeventodescricao", 1, 255, e.xNome);
  Texto(r, "infoatividadeeventoidentificacao", 1, 30, e.idAtvEvt);
  Texto(r, "infoatividadeeventocep", 1, 8, vero::foundation::OnlyNumber(e.Endereco.CEP));
  Texto(r, "infoatividadeeventomunicipio", 1, 4, e.Endereco.CodigoMunicipio);
  Texto(r, "infoatividadeeventoufregiaoestado", 1, 60, e.Endereco.UF);
  Texto(r, "infoatividadeeventologradouro", 1, 60, e.Endereco.Endereco);
  Texto(r, "infoatividadeeventonumero", 1, 6, e.Endereco.Numero);
  Texto(r, "infoatividadeeventocomplemento", 1, 20, e.Endereco.Complemento);
  Texto(r, "infoatividadeeventobairro", 1, 40, e.Endereco.Bairro);

  const TComExterior& c = s.ComExterior;
  Texto(r, "infocomextmodoprest", 1, 1, std::to_string(static_cast<int>(c.mdPrestacao)));
  Texto(r, "infocomextvinculo", 1, 1, std::to_string(static_cast<int>(c.vincPrest)));
  Texto(r, "infocomextmoeda_codigo", 1, 3, Zeros(c.tpMoeda, 3));
  Decimal(r, "infocomextvlrmoeda", 1, 12, c.vServMoeda);
  Texto(r, "infocomextmecprest", 1, 2, Zeros(static_cast<int>(c.mecAFComexP), 2));
  Texto(r, "infocomextmectomador", 1, 2, Zeros(static_cast<int>(c.mecAFComexT), 2));
  Texto(r, "vincopemovtempbens", 1, 1, std::to_string(static_cast<int>(c.movTempBens)));
  Texto(r, "didsidadri", 1, 12, c.nDI);
  Texto(r, "reaverb", 1, 12, c.nRE);
  Texto(r, "compartdpsmdic", 1, 1, std::to_string(c.mdic));

  for (int k = 1; k <= 5; ++k)
    for (const char* p : {"itemsac", "itemsaq", "itemsav", "itemsat"}) Texto(r, p + std::to_string(k), 1, 60, "");
  Texto(r, "sslimite", 1, 6, "NAO");
  Positivo(r, "descoutros", 1, 12, v.OutrosDescontos);
  for (int k = 7; k <= 12; ++k) {
    const std::string sk = std::to_string(k);
    Texto(r, "f" + sk + "n", 1, 15, "");
    Texto(r, "f" + sk + "d", 1, 10, "");
    Texto(r, "f" + sk + "v", 1, 12, "");
  }
}

void TNFSeW_WebFisco101::GerarFilhos(TVozuXmlNode& r) {
  Derivar();
  const TNFSe& n = *NFSe;
  const TDadosTomador& t = n.Tomador;
  const TDadosServico& s = n.Servico;
  const TValores& v = s.Valores;
  const bool br = Local == "BR", exterior = Local == "EXTERIOR";
  const std::string pais = Pais(t.Endereco.xPais);

  Cabecalho(r);
  Campo(r, F::fcTexto, "dataemissao", 1, 10, Data(n.DataEmissao));
  Texto(r, "localestab", 2, 12, Local);
  Texto(r, "nifinf", 1, 1, exterior ? NifInf : std::string());
  Texto(r, "nifmotivo", 1, 1,
        exterior && NifInf == "0" ? conv::NaoNIFToStr(t.IdentificacaoTomador.cNaoNIF) : std::string());
  Texto(r, "cnpjcpfnif", 9, 18, CnpjCpfNif());
  Texto(r, "cnpjcpfnifnome", 1, 60, t.RazaoSocial);
  Texto(r, "im", 1, 15, t.IdentificacaoTomador.InscricaoMunicipal);
  Texto(r, "ie", 1, 20, t.IdentificacaoTomador.InscricaoEstadual);
  Texto(r, "lgr", 1, 60, t.Endereco.Endereco);
  Texto(r, "num", 1, 6, t.Endereco.Numero);
  Texto(r, "cpl", 1, 20, t.Endereco.Complemento);
  Texto(r, "bai", 1, 40, t.Endereco.Bairro);
  Texto(r, "cep", 1, 8, vero::foundation::OnlyNumber(t.Endereco.CEP));
  Texto(r, "cid", 1, 4, br ? t.Endereco.CodigoMunicipio : std::string());
  Texto(r, "est", 1, 2, br ? t.Endereco.UF : std::string());
  Texto(r, "pais", 1, 2, exterior && pais.size() == 2 ? pais : std::string());
  Texto(r, "epr", 1, 60, exterior ? t.Endereco.UF : std::string());
  Texto(r, "fone", 1, 12, t.Contato.Telefone);
  Texto(r, "mail", 1, 50, t.Contato.Email);
  const std::string paisLoc = Pais(s.xPais);
  Texto(r, "paisloc", 1, 2, paisLoc.size() == 2 ? paisLoc : std::string("BR"));
  Texto(r, "loc", 1, 4, vero::rtl::Trim(s.CodigoMunicipio).empty() ? std::string("0000") : s.CodigoMunicipio);
  // The first item without a guard, as the first form.
  const TItemServicoCollectionItem& i1 = *s.ItemServico.Items(0);
  Texto(r, "txt", 1, 720, i1.Descricao);
  Decimal(r, "impfederal", 1, 4, Optante ? 0.0 : v.totTrib.pTotTribFed);
  Decimal(r, "impestadual", 1, 4, Optante ? 0.0 : v.totTrib.pTotTribEst);
  Decimal(r, "impmunicipal", 1, 4, Optante ? 0.0 : v.totTrib.pTotTribMun);
  Texto(r, "item1", 1, 5, i1.ItemListaServico);
  Decimal(r, "aliq1", 1, 5, i1.Aliquota);
  Texto(r, "impret", 1, 3, v.IssRetido == TnfseIssRetido::stRetencao ? "SIM" : "NAO");
  Decimal(r, "val1", 1, 12, i1.ValorUnitario);
  const std::string cst = Cst();
  Texto(r, "codnbs", 1, 9, s.CodigoNBS);
  Texto(r, "clatribscbs", 1, 6, s.cClassTrib);
  Texto(r, "sittribpiscofins", 2, 2, cst);
  Texto(r, "tipretpiscofins", 1, 1, conv::tpRetPisCofinsToStr(v.tpRetPisCofins));
  const bool pis = cst != "00";
  auto pisCofins = [&](std::string_view tag, int16_t max, double valor) {
    if (pis)
      Decimal(r, tag, 1, max, valor);
    else
      Texto(r, tag, 1, max, "");
  };
  pisCofins("bpis", 12, v.BaseCalculoPISCOFINS);
  pisCofins("apis", 6, v.AliquotaPis);
  pisCofins("pis", 12, v.ValorPis);
  pisCofins("bcofins", 12, v.BaseCalculoPISCOFINS);
  pisCofins("acofins", 6, v.AliquotaCofins);
  pisCofins("cofins", 12, v.ValorCofins);
  Positivo(r, "birrf", 1, 12, v.tribFed.vBCPIRRF);
  Positivo(r, "airrf", 1, 6, v.AliquotaIr);
  Positivo(r, "irrf", 1, 12, v.ValorIr);
  Positivo(r, "bcsll", 1, 12, v.tribFed.vBCCSLL);
  Positivo(r, "acsll", 1, 6, v.AliquotaCsll);
  Positivo(r, "csll", 1, 12, v.ValorCsll);
  Positivo(r, "binss", 1, 12, v.tribFed.vBCPCP);
  Positivo(r, "ainss", 1, 6, v.AliquotaInss);
  Positivo(r, "inss", 1, 12, v.ValorInss);
  Positivo(r, "desci", 1, 12, v.DescontoIncondicionado);
  Positivo(r, "desco", 1, 12, v.DescontoCondicionado);
  Positivo(r, "descoutros", 1, 12, v.OutrosDescontos);
  Texto(r, "per", 1, 6, "");
  Positivo(r, "per2", 1, 5, v.AliquotaDeducoes);
  const double liquido =
      v.ValorServicos - v.DescontoIncondicionado - v.DescontoCondicionado - v.OutrosDescontos - v.ValorIssRetido;
  Decimal(r, "valtrib", 1, 12, v.ValorServicos);
  Decimal(r, "iss", 1, 12, v.ValorIss);
  Positivo(r, "issret", 1, 12, v.ValorIssRetido);
  Decimal(r, "issrec", 1, 12, v.ValorIss - v.ValorIssRetido);
  Decimal(r, "liqpag", 1, 12, liquido);
  Texto(r, "ssusr", 1, 3, Optante ? "SIM" : "NAO");
  Texto(r, "ssanexo", 1, 15, Optante ? n.Prestador.Anexo : std::string());
  Texto(r, "ssdtini", 1, 10, Optante ? Data(n.Prestador.DataInicioAtividade) : std::string());

  const TDadosConstrucaoCivil& o = n.ConstrucaoCivil;
  const bool obra = o.ObrasOpcao > 0;
  if (obra)
    Campo(r, F::fcInteiro, "infobrasopcao", 1, 1, o.ObrasOpcao);
  else
    Texto(r, "infobrasopcao", 1, 1, "");
  Texto(r, "infobrascodobra", 1, 30, o.CodigoObra);
  Texto(r, "infobrasim", 1, 30, o.inscImobFisc);
  Texto(r, "ccib", 1, 8, obra ? Zeros(o.Cib, 8) : std::string());
  Texto(r, "infobrascep", 1, 8, vero::foundation::OnlyNumber(o.Endereco.CEP));
  Texto(r, "infobrasmunicipio", 1, 4, o.Endereco.CodigoMunicipio);
  Texto(r, "infobrasufproviciaregiao", 1, 60, o.Endereco.UF);
  Texto(r, "infobraslogradouro", 1, 60, o.Endereco.Endereco);
  Texto(r, "infobrasnumero", 1, 6, o.Endereco.Numero);
  Texto(r, "infobrascomplemento", 1, 20, o.Endereco.Complemento);
  Texto(r, "infobrasbairro", 1, 40, o.Endereco.Bairro);

  const TEvento& e = s.Evento;
  if (e.AtividadeEventoOpcao > 0)
    Campo(r, F::fcInteiro, "infoatividadeeventoopcao", 1, 1, e.AtividadeEventoOpcao);
  else
    Texto(r, "infoatividadeeventoopcao", 1, 1, "");
  Texto(r, "infoatividadeeventodatainicial", 1, 10, DataPositiva(e.dtIni));
  Texto(r, "infoatividadeeventodatafinal", 1, 10, DataPositiva(e.dtFim));
  Texto(r, "infoatividadeeventodescricao", 1, 255, e.xNome);
  Texto(r, "infoatividadeeventoidentificacao", 1, 30, e.idAtvEvt);
  Texto(r, "infoatividadeeventocep", 1, 8, vero::foundation::OnlyNumber(e.Endereco.CEP));
  Texto(r, "infoatividadeeventomunicipio", 1, 4, e.Endereco.CodigoMunicipio);
  Texto(r, "infoatividadeeventoufregiaoestado", 1, 60, e.Endereco.UF);
  Texto(r, "infoatividadeeventologradouro", 1, 60, e.Endereco.Endereco);
  Texto(r, "infoatividadeeventonumero", 1, 6, e.Endereco.Numero);
  Texto(r, "infoatividadeeventocomplemento", 1, 20, e.Endereco.Complemento);
  Texto(r, "infoatividadeeventobairro", 1, 40, e.Endereco.Bairro);

  const TComExterior& c = s.ComExterior;
  const std::string vinculo = conv::vincPrestToStr(c.vincPrest);
  Texto(r, "infocomextmodoprest", 1, 1, conv::mdPrestacaoToStr(c.mdPrestacao));
  Texto(r, "infocomextvinculo", 1, 1, vinculo == "9" ? std::string() : vinculo);
  Texto(r, "infocomextmoeda_codigo", 1, 3, c.tpMoeda > 0 ? Zeros(c.tpMoeda, 3) : std::string());
  Positivo(r, "infocomextvlrmoeda", 1, 12, c.vServMoeda);
  const int mecP = static_cast<int>(c.mecAFComexP), mecT = static_cast<int>(c.mecAFComexT);
  const int mov = static_cast<int>(c.movTempBens);
  Texto(r, "infocomextmecprest", 1, 2, mecP > 0 ? Zeros(mecP, 2) : std::string());
  Texto(r, "infocomextmectomador", 1, 2, mecT > 0 ? Zeros(mecT, 2) : std::string());
  Texto(r, "vincopemovtempbens", 1, 1, mov > 0 ? std::to_string(mov) : std::string());
  Texto(r, "didsidadri", 1, 12, c.nDI);
  Texto(r, "reaverb", 1, 12, c.nRE);
  Texto(r, "compartdpsmdic", 1, 1, c.mdic == 0 || c.mdic == 1 ? std::to_string(c.mdic) : std::string());
}

}  // namespace vero::documents::nfse
