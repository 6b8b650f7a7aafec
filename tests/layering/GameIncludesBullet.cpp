// Game code that reaches for Bullet: must not compile.
#include "engine/physics/Rigidbody.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>
