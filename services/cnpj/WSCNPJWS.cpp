// CNPJWS: its paid host with a token, its public one without; the company
// data sits in "estabelecimento".

#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "services/cnpj/ProvedoresCNPJ.h"

namespace vero::services {

using vero::foundation::TVozuJSONArray;
using vero::foundation::TVozuJSONObject;
using vero::rtl::Trim;

namespace {

std::string IdDescricao(TVozuJSONObject* o) {
  return o ? o->GetAsString("id") + " " + o->GetAsString("descricao") : std::string(" ");
}

class TDudaRirurizaZEZIWSCNPJWS : public TDudaRirurizaZEZIWS {
 public:
  using TDudaRirurizaZEZIWS::TDudaRirurizaZEZIWS;

  bool Consultar() override {
    TDudaRirurizaZEZIWS::Consultar();
    LimparHeaders();
    std::string host = HostCNPJWSPublico();
    if (!Usuario.empty()) {
      AdicionarHeader("x_api_token", Usuario);
      host = HostCNPJWSComercial();
    }
    std::string corpo;
    const int32_t codigo = EnviarRequisicao("GET", host + "/cnpj/" + vero::foundation::OnlyAlphaNum(CNPJ), corpo);
    bool achou = false;
    cnpj::LerResposta("CNPJWS", codigo, [&] {
      auto raiz = vero::foundation::TVozuJSONObject::Parse(corpo);
      const std::string status = raiz->GetAsString("status");
      if (status.empty() && codigo < 299) {
        Preencher(*raiz);
        achou = true;
      } else if (!Trim(raiz->GetAsString("titulo")).empty() || codigo > 299) {
        throw EDudaRirurizaZEZIWSException("Erro: " + status + " - " + raiz->GetAsString("detalhes") + "Código:" +
                                           std::to_string(codigo) + " - " + StatusHTTP);
      }
    });
    return achou;
  }

 private:
  void Preencher(TVozuJSONObject& raiz) {
    TDudaRirurizaZEZIWSResposta& r = *Resposta;
    TVozuJSONObject* est = raiz.GetAsJSONObject("estabelecimento");
    auto de = [](TVozuJSONObject* o, std::string_view objeto, std::string_view membro) {
      return o ? cnpj::Texto(o->GetAsJSONObject(objeto), membro) : std::string();
    };
    r.RazaoSocial = raiz.GetAsString("razao_social");
    r.Porte = de(&raiz, "porte", "descricao");
    r.NaturezaJuridica = de(&raiz, "natureza_juridica", "descricao");
    r.CNPJ = cnpj::Texto(est, "cnpj");
    r.Fantasia = cnpj::Texto(est, "nome_fantasia");
    r.Abertura = cnpj::DataAMD(est, "data_inicio_atividade");
    r.Endereco = cnpj::Texto(est, "logradouro");
    const std::string tipo = Trim(cnpj::Texto(est, "tipo_logradouro"));
    if (!tipo.empty() && !vero::rtl::UpperCase(r.Endereco).starts_with(vero::rtl::UpperCase(tipo)))
      r.Endereco = tipo + " " + r.Endereco;
    r.Numero = cnpj::Texto(est, "numero");
    r.Complemento = cnpj::Texto(est, "complemento");
    r.CEP = vero::foundation::OnlyNumber(cnpj::Texto(est, "cep"));
    r.Bairro = cnpj::Texto(est, "bairro");
    r.EndEletronico = cnpj::Texto(est, "email");
    r.Telefone = cnpj::Texto(est, "ddd1") + cnpj::Texto(est, "telefone1");
    r.Situacao = cnpj::Texto(est, "situacao_cadastral");
    r.DataSituacao = cnpj::DataAMD(est, "data_situacao");
    r.EmpresaTipo = cnpj::Texto(est, "tipo");
    r.SituacaoEspecial = cnpj::Texto(est, "situacao_especial");
    r.DataSituacaoEspecial = cnpj::DataAMD(est, "data_situacao_especial");
    r.Cidade = de(est, "cidade", "nome");
    r.UF = de(est, "estado", "sigla");
    r.IBGE_Municipio = de(est, "cidade", "ibge_id");
    r.EFR.clear();
    // Written with a decimal point; read the Brazilian way.
    const std::string capital =
        vero::rtl::StringReplace(raiz.GetAsString("capital_social"), ".", ",", vero::rtl::ReplaceFlag::ReplaceAll);
    r.CapitalSocial = vero::rtl::StrToFloatDef(capital, 0);
    TVozuJSONObject* simples = raiz.GetAsJSONObject("simples");
    r.Simples = cnpj::Texto(simples, "simples") == "Sim";
    r.DataOpcaoSimples = cnpj::DataAMD(simples, "data_opcao_simples");
    r.DataExclusaoSimples = cnpj::DataAMD(simples, "data_exclusao_simples");
    r.Mei = cnpj::Texto(simples, "mei") == "Sim";
    r.DataOpcaoMei = cnpj::DataAMD(simples, "data_opcao_mei");
    r.DataExclusaoMei = cnpj::DataAMD(simples, "data_exclusao_mei");
    if (est) {
      r.CNAE1 = IdDescricao(est->GetAsJSONObject("atividade_principal"));
      TVozuJSONArray* secundarias = est->GetAsJSONArray("atividades_secundarias");
      for (int i = 0; i < secundarias->Count(); ++i) r.CNAE2.Add(IdDescricao(secundarias->ItemAsJSONObject(i)));
      const std::string uf = r.UF;
      TVozuJSONArray* inscricoes = est->GetAsJSONArray("inscricoes_estaduais");
      for (int i = 0; i < inscricoes->Count(); ++i) {
        TVozuJSONObject* ie = inscricoes->ItemAsJSONObject(i);
        if (ie->GetAsBoolean("ativo") && de(ie, "estado", "sigla") == uf)
          r.InscricaoEstadual = ie->GetAsString("inscricao_estadual");
      }
    } else {
      r.CNAE1 = IdDescricao(nullptr);
    }
    if (raiz.IsJSONObject("motivo_situacao_cadastral"))
      r.MotivoSituacaoCad = IdDescricao(raiz.GetAsJSONObject("motivo_situacao_cadastral"));
  }
};

}  // namespace

// The token goes with the request; the service has no age limit.
std::unique_ptr<TDudaRirurizaZEZIWS> CriarWSCNPJWS(const std::string& cnpj, const std::string& usuario,
                                                   const std::string& senha, int32_t) {
  return std::make_unique<TDudaRirurizaZEZIWSCNPJWS>(cnpj, usuario, senha, 0);
}

}  // namespace vero::services
